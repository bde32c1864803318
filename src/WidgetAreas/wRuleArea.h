#ifndef WRULEAREA_H
#define WRULEAREA_H

#include "BaseCRUD.h"
#include "EditorArea.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class BaseSelkoObj;
class CommandItem;
class ConstraintModel;
class LineLengthLimit;
class ParameterModel;
class PlainTextLengthLimit;
class QTableWidget;
class RelationModel;
class RuleColleague;
class RuleModel;
class SelkoClass;
class Ui_wRuleArea;

// The editor tab of one rule or one constraint: binds the variables of its relation to
// parameters of the model. A relation of the constraint kind makes a constraint, any other
// a rule; a constraint has no output table.
class wRuleArea : public QWidget, private BaseCRUD, public EditorArea
{
    Q_OBJECT

public:
    typedef QHash<QString, QVariant::Type> VariableTypes;
    typedef QHash<QString, QSharedPointer<ParameterModel>> Bindings;

    // Asks the user for a parameter of n_class of the value type n_type, n_currentId being
    // preselected; returns the chosen parameter's id, empty when nothing was chosen.
    using ParameterChooser = std::function<QString(
        QWidget *n_parent, SelkoClass *n_class, QVariant::Type n_type, const QString &n_currentId)>;
    // An empty chooser brings back the real dialog.
    static void setParameterChooser(ParameterChooser n_chooser);

    explicit wRuleArea(QWidget *n_parent = nullptr);
    ~wRuleArea() override;

    void setData(SelkoClass *n_class) override;
    void setColleague(BaseColleague *n_colleague) override;
    RuleColleague *getColleague() const;
    QString getUid() const override;
    QString getParent() const override;
    // The whole name of the element as saved; window titles show it cut.
    QString getShortName() const;
    void errorMessageOnOff(bool n_on) override;

    using QWidget::setParent;
    void setParent(const QString &n_relationId) override;
    void setEditData(SelkoClass *n_unused, const QString &n_id) override;
    bool save() override;
    bool validate(bool n_isConstraint);

    void setRelation(QString n_text);
    void setInputParameters(VariableTypes n_types);
    void setOutputParameters(VariableTypes n_types);
    void recreateInputParameter();
    void recreateOutputParameter();
    void cleanInputParameter(const QString &n_name);
    void cleanOutputParameter(const QString &n_name);
    int getIndexChooseButton(QTableWidget *n_table) const;

    bool createItem(CommandItem *n_command) override;
    bool updateItem(CommandItem *n_command) override;
    bool deleteItem(CommandItem *n_command) override;

    void changeLanguage();
    void retranslateUI() override;

signals:
    void changeDataWidget() override;
    // The user took a dialog's result into the form, whether or not the editor reports its
    // changes yet.
    void dialogResultTaken();

private slots:
    void chooseInputParameter(bool n_checked);
    void chooseOutputParameter(bool n_checked);
    void on_teDescription_textChanged();
    void cleanInputParameter(bool n_checked);
    void cleanOutputParameter(bool n_checked);
    void on_leTitle_textChanged(QString n_text);

private:
    static ParameterChooser &parameterChooser();
    static QString runParameterChooser(
        QWidget *n_parent, SelkoClass *n_class, QVariant::Type n_type, const QString &n_currentId);

    bool isConstraintRelation() const;
    void useRelation(const QSharedPointer<RelationModel> &n_relation);
    void fillTable(QTableWidget *n_table, const VariableTypes &n_types, const Bindings &n_bindings,
        bool n_input);
    void choose(QTableWidget *n_table, const VariableTypes &n_types, Bindings &n_bindings);
    void clean(QTableWidget *n_table, Bindings &n_bindings);
    void cleanRows(QTableWidget *n_table, const QString &n_name);
    bool isBound(const QSharedPointer<ParameterModel> &n_parameter) const;
    void hideOutputs();
    void saveRule();
    void saveConstraint();
    void describe(BaseSelkoObj &n_element) const;
    void reportError(const QString &n_text);
    void emitChange();

    std::unique_ptr<Ui_wRuleArea> m_ui;
    // Owned by their fields.
    LineLengthLimit *m_nameField = nullptr;
    PlainTextLengthLimit *m_descriptionField = nullptr;
    SelkoClass *m_class = nullptr;
    QSharedPointer<RelationModel> m_relation;
    QString m_parentUid;
    QString m_uid;
    QString m_savedName;
    RuleColleague *m_colleague = nullptr;
    bool m_reportChanges = false;
    VariableTypes m_inputTypes;
    VariableTypes m_outputTypes;
    Bindings m_inputBindings;
    Bindings m_outputBindings;
    bool m_clearErrors = true;
    int m_ruleTextBase = 0;
    int m_ideErrorBase = 0;
    int m_nameLabelKey = 1;
    int m_relationLabelOffset = 1;
    int m_inputLabelOffset = 2;
    int m_outputLabelOffset = 3;
    int m_parameterHeaderOffset = 4;
    int m_chooseToolTipOffset = 10;
    int m_cleanToolTipOffset = 11;
    int m_emptyNameOffset = 210;
    int m_noInputsOffset = 220;
    int m_noOutputsOffset = 230;
    int m_nameLimit = 255;
    int m_descriptionLimit = 5000;
};

#endif // WRULEAREA_H
