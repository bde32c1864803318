#ifndef WCLASSAREA_H
#define WCLASSAREA_H

#include "BaseCRUD.h"
#include "EditorArea.h"

#include <QMultiHash>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <memory>

class ClassColleague;
class CommandItem;
class LineLengthLimit;
class PlainTextLengthLimit;
class SelkoClass;
class Ui_wClassArea;

// The editor tab of one class: its name, the class it sits under and its description.
class wClassArea : public QWidget, public BaseCRUD, public EditorArea
{
    Q_OBJECT

public:
    explicit wClassArea(QWidget *n_parent = nullptr);
    ~wClassArea() override;

    void setColleague(BaseColleague *n_colleague) override;
    void errorMessageOnOff(bool n_on) override;

    // The form of a new class: every class of the tree may receive it.
    void setData(SelkoClass *n_root) override;
    // The form of an existing class: it cannot go under itself or under its own subclasses.
    void setData(SelkoClass *n_root, QSharedPointer<SelkoClass> n_edited);
    void setSortedLevelsCB(QMultiHash<QString, QString> &n_levels);

    void setEditData(SelkoClass *n_unused, const QString &n_id) override;
    using QWidget::setParent;
    void setParent(const QString &n_parentId) override;
    QString getParent() const override;
    QString getUid() const override;
    // The whole name of the class as saved; window titles show it cut.
    QString getShortName() const;

    void setClassWindowTitle();
    bool save() override;

    bool createItem(CommandItem *n_command) override;
    bool updateItem(CommandItem *n_command) override;
    bool deleteItem(CommandItem *n_command) override;

    void changeLanguage();
    void retranslateUI() override;

signals:
    void changeDataWidget() override;

private slots:
    void on_leName_textChanged(const QString &n_text);
    void on_teDescription_textChanged();
    void on_cbLevel_currentIndexChanged(int n_index);

private:
    QSharedPointer<SelkoClass> findClass(const QString &n_id) const;
    bool isEditedOrBelow(const QSharedPointer<SelkoClass> &n_class) const;
    bool hasChildNamed(const QSharedPointer<SelkoClass> &n_parent, const QString &n_name,
        const QString &n_exceptId) const;
    QString currentLevelId() const;
    void reportError(const QString &n_text);
    void emitChange();
    void showLevelToolTip();

    std::unique_ptr<Ui_wClassArea> m_ui;
    // Owned by their fields.
    LineLengthLimit *m_nameField = nullptr;
    PlainTextLengthLimit *m_descriptionField = nullptr;
    SelkoClass *m_root = nullptr;
    QString m_uid;
    QString m_parentUid;
    QString m_savedName;
    ClassColleague *m_colleague = nullptr;
    bool m_clearErrors = true;
    int m_nameLabelKey = 1;
    int m_descriptionLabelKey = 2;
    bool m_reportChanges = false;
    int m_nameLimit = 255;
    int m_descriptionLimit = 5000;
    int m_ideErrorBase = 0;
    int m_emptyNameOffset = 160;
};

#endif // WCLASSAREA_H
