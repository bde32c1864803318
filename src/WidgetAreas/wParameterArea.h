#ifndef WPARAMETERAREA_H
#define WPARAMETERAREA_H

#include "BaseCRUD.h"
#include "EditorArea.h"

#include <QMultiHash>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class ConstraintModel;
class dBaseConstraintInParameter;
class LineLengthLimit;
class NumberNotationValidator;
class ParameterColleague;
class ParameterModel;
class PlainTextLengthLimit;
class QTableWidget;
class QTableWidgetItem;
class RuleModel;
class SelkoClass;

namespace Ui {
class wParameterArea;
}

// The parameter editor: one parameter of the open model (or a form for a new one) with its
// name, owning class, value type, default value and description, the rules that produce or
// consume it and the constraints that test it.
class wParameterArea : public QWidget, private BaseCRUD, public EditorArea
{
    Q_OBJECT

public:
    explicit wParameterArea(QWidget *parent = nullptr);
    ~wParameterArea() override;

    using QWidget::setParent;

    QString getUid() const override;
    QString getParent() const override;
    void setColleague(BaseColleague *n_colleague) override;
    void errorMessageOnOff(bool n_clearErrors) override;

    void setData(SelkoClass *n_rootClass) override;
    void setParent(const QString &n_id) override;
    void setEditData(SelkoClass *n_class, const QString &n_parameterId) override;

    bool deleteItem(CommandItem *n_command) override;
    bool updateItem(CommandItem *n_command) override;
    bool createItem(CommandItem *n_command) override;
    void updateView();
    void removeRule(QSharedPointer<RuleModel> n_rule);
    void removeConstraint(QSharedPointer<ConstraintModel> n_constraint);
    void retranslateUI() override;

    bool save() override;
    void setParameterParent(QSharedPointer<ParameterModel> n_parameter);

    // Runs the constraint builder of the "+" button; tests replace it so that nothing blocks.
    // An empty runner brings back QDialog::exec.
    using ConstraintBuilderRunner = std::function<int(dBaseConstraintInParameter &)>;
    static void setConstraintBuilderRunner(ConstraintBuilderRunner n_runner);

signals:
    void changeDataWidget() override;
    // The editor put a generated constraint and its relation into the model.
    void addedToModel();
    // The editor saved its form on its own, as the generated constraint's last step does.
    void savedItself();

private slots:
    void on_leName_textChanged(const QString &arg1);
    void changeClassLavel(int n_index);
    void on_teDescription_textChanged();
    void cbDataTypeIndexChanged(const QString &arg1);
    void editRule(QTableWidgetItem *n_item);
    void editConstraint(QTableWidgetItem *n_item);
    void on_btnAddConstraint_clicked();
    void on_leValue_textChanged(const QString &arg1);

private:
    void generateTypesCB();
    void setSortedLevelsCB(QMultiHash<QString, QString> &n_levels);
    void appendLevel(const QString &n_shortName, const QString &n_id);
    void clearGrid();
    void changeLanguage();
    void setTableHeaders();
    void fillTables(QSharedPointer<ParameterModel> n_parameter);
    static void appendRow(QTableWidget *n_table, const QString &n_id, const QString &n_name,
        const QString &n_relation);
    static void removeRowsById(QTableWidget *n_table, const QString &n_id);
    QSharedPointer<SelkoClass> classById(const QString &n_id) const;
    int levelIndexById(const QString &n_id) const;
    QVariant::Type chosenValueType() const;
    bool isNumberChosen() const;
    void reportError(const QString &n_text);
    void setTitleFromName(const QString &n_name);
    bool writesTypeAndDefault(const QSharedPointer<ParameterModel> &n_parameter) const;
    bool hasUnreadableNumber(const QSharedPointer<ParameterModel> &n_parameter) const;
    bool wouldDropTypedValue(const QSharedPointer<ParameterModel> &n_parameter) const;
    void chooseShownType();
    void writeNumberDefault(QSharedPointer<ParameterModel> n_parameter);
    void addGeneratedConstraint(const QString &n_body, QVariant::Type n_type);
    void writeTypeAndDefault(QSharedPointer<ParameterModel> n_parameter);
    static int runConstraintBuilder(dBaseConstraintInParameter &n_builder);
    static ConstraintBuilderRunner &constraintBuilderRunner();

    std::unique_ptr<Ui::wParameterArea> ui;
    // Owned by their fields.
    LineLengthLimit *m_nameField = nullptr;
    PlainTextLengthLimit *m_descriptionField = nullptr;
    QString m_ownerClassId;
    SelkoClass *m_rootClass = nullptr;
    QString m_parameterId;
    QString m_chosenClassId;
    ParameterColleague *m_colleague = nullptr;
    std::unique_ptr<NumberNotationValidator> m_numberValidator;
    bool m_clearErrors = true;
    bool m_loaded = false;
    // Whether the user chose a type since the parameter was loaded: until then a parameter
    // of a type the chooser does not offer keeps its type and default when saved, and a value
    // typed for it refuses the save.
    bool m_typeChosen = false;

    const int m_numberTextOffset = 6;
    const int m_textTextOffset = 7;
    const int m_rulesTextOffset = 30;
    const int m_constraintsTextOffset = 40;
    const int m_nameHeaderOffset = 1;
    const int m_relationHeaderOffset = 1;
    const int m_nameLengthLimit = 255;
    const int m_descriptionLengthLimit = 5000;
    int m_errorBeginKey = 0;
    int m_errorTitleOffset = 0;
    int m_errorEmptyNameOffset = 0;
    int m_errorNotNumberOffset = 0;
    int m_errorChooseTypeOffset = 0;
};

#endif // WPARAMETERAREA_H
