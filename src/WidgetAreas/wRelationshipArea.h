#ifndef WRELATIONSHIPAREA_H
#define WRELATIONSHIPAREA_H

#include "EditorArea.h"
#include "RelationModel.h"
#include "mathTezaurus.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class LineLengthLimit;
class PlainTextLengthLimit;
class RelationColleague;
class SelkoClass;
class Ui_wRelationshipArea;

// The editor tab of one relation: its name, kind, body and description. The body and the
// typed variables are edited in the relation-body dialog.
class wRelationshipArea : public QWidget, public EditorArea
{
    Q_OBJECT

public:
    typedef QHash<QString, QVariant::Type> VariableTypes;
    typedef QHash<QString, QList<QString>> Thesaurus;

    // A relation's body with its kind and typed variables, as the body dialog is given it
    // and as an accepted dialog gives it back.
    struct Body
    {
        RelationModel::RelationType kind = RelationModel::RELATION_SIMPLE;
        QString text;
        QStringList inputNames;
        VariableTypes inputTypes;
        QStringList outputNames;
        VariableTypes outputTypes;
    };
    // Runs the body dialog over the editor; true with n_accepted filled when the user
    // accepted a body.
    using BodyDialogRunner = std::function<bool(
        QWidget *n_parent, const Body &n_given, const Thesaurus &n_thesaurus, Body &n_accepted)>;
    // An empty runner brings back the real dialog.
    static void setBodyDialogRunner(BodyDialogRunner n_runner);

    explicit wRelationshipArea(QWidget *n_parent = nullptr);
    ~wRelationshipArea() override;

    void setData(SelkoClass *n_root) override;
    using QWidget::setParent;
    void setParent(const QString &n_parentId) override;
    QString getParent() const override;
    QString getUid() const override;
    // The whole name of the relation as saved; window titles show it cut.
    QString getShortName() const;
    void setColleague(BaseColleague *n_colleague) override;
    void errorMessageOnOff(bool n_on) override;

    void setEditData(SelkoClass *n_class, const QString &n_id) override;
    void readTezaurus();
    bool validate();
    bool save() override;

    void removeInputParameterFromRules(
        QSharedPointer<RelationModel> n_relation, QStringList n_inputNames);
    void removeOutputParameterFromRules(
        QSharedPointer<RelationModel> n_relation, QStringList n_outputNames);
    void removeInputParameterFromConstraint(
        QSharedPointer<RelationModel> n_relation, QStringList n_inputNames);

    void changeLanguage();
    void retranslateUI() override;

signals:
    void changeDataWidget() override;
    // The user took a dialog's result into the form, whether or not the editor reports its
    // changes yet.
    void dialogResultTaken();

private slots:
    void on_btnBodyDesigner_clicked();
    void on_leName_textChanged(const QString &n_text);
    void on_teDescription_textChanged();
    void on_cbRelationType_currentTextChanged(const QString &n_text);

private:
    static BodyDialogRunner &bodyDialogRunner();
    static bool runBodyDialog(
        QWidget *n_parent, const Body &n_given, const Thesaurus &n_thesaurus, Body &n_accepted);
    RelationModel::RelationType shownKind() const;
    void showKind(RelationModel::RelationType n_kind);
    void reportError(const QString &n_text);
    void emitChange();

    std::unique_ptr<Ui_wRelationshipArea> m_ui;
    // Owned by their fields.
    LineLengthLimit *m_nameField = nullptr;
    PlainTextLengthLimit *m_descriptionField = nullptr;
    Thesaurus m_tezaurusHash;
    SelkoClass *m_root = nullptr;
    QString m_uid;
    bool m_clearErrors = true;
    bool m_reportChanges = false;
    QString m_parentUid;
    QStringList m_inputNames;
    QStringList m_outputNames;
    VariableTypes m_inputTypes;
    VariableTypes m_outputTypes;
    RelationModel::RelationType m_kind = RelationModel::RELATION_SIMPLE;
    RelationColleague *m_colleague = nullptr;
    mathTezaurus m_tezaurus;
    bool m_tezaurusEnglish = false;
    QString m_body;
    QString m_savedName;
    int m_formulaKindOffset = 3;
    int m_programKindOffset = 6;
    int m_conditionalKindOffset = 4;
    int m_constraintKindOffset = 5;
    int m_nameLimit = 255;
    int m_descriptionLimit = 5000;
    int m_ideErrorBase = 0;
    int m_emptyNameOffset = 190;
    int m_emptyBodyOffset = 200;
};

#endif // WRELATIONSHIPAREA_H
