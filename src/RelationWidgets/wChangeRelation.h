#ifndef WCHANGERELATION_H
#define WCHANGERELATION_H

#include "RelationModel.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

namespace Ui {
class wChangeRelation;
}
class wConditionalRelationship;
class wProgramRelation;
class wSimpleRelation;

// The modal dialog in which the body of a relation is written. It keeps only the editor of
// the relation's kind (formula, if-then-else clause, constraint condition or script), passes
// every operation to it, and accepts only when something changed and the editor verified it.
// The caller reads the results after acceptance and then deletes the dialog.
class wChangeRelation : public QDialog
{
    Q_OBJECT

public:
    static const int WRONG_RELATION_TYPE_CODE = 123;

    explicit wChangeRelation(QWidget *parent = nullptr);
    ~wChangeRelation() override;

    // Called once, after setTezaurusHash: the editors of the other kinds are deleted.
    void setRelationship(RelationModel::RelationType n_type);
    RelationModel::RelationType getRelationType() const;
    void setTezaurusHash(QHash<QString, QList<QString>> n_tezaurus);

    void setInputParams(QList<QString> n_names, QHash<QString, QVariant::Type> n_types);
    void setOutputParams(QList<QString> n_names, QHash<QString, QVariant::Type> n_types);
    void setBody(const QString &n_body);
    void setOldBody(const QString &n_body);

    // These throw an ExceptionSelko (code 123) for a kind other than the four.
    bool verify() const;
    bool check() const;
    // Empty unless the editor is verified. Names before types.
    QString getBody() const;
    QString getOldBody() const;
    QList<QString> getInputParams() const;
    QList<QString> getOutputParams() const;
    QHash<QString, QVariant::Type> getInputTypes() const;
    QHash<QString, QVariant::Type> getOutputTypes() const;

private slots:
    void on_buttonBox_accepted();
    void analyze();
    void on_buttonBox_rejected();

private:
    void addToolBar();
    template <typename Call> void forKindEditor(Call n_call);
    [[noreturn]] void throwWrongType(const char *n_method) const;
    // Runs n_read on the editor of the stored kind when it is verified; empty otherwise.
    template <typename Result, typename Read>
    Result readVerified(const char *n_method, Read n_read) const;

    std::unique_ptr<Ui::wChangeRelation> ui;
    QPointer<wSimpleRelation> m_simpleRelation;
    QPointer<wConditionalRelationship> m_conditionalRelation;
    QPointer<wConditionalRelationship> m_constraintRelation;
    QPointer<wProgramRelation> m_programRelation;
    RelationModel::RelationType m_relationType = RelationModel::RELATION_SIMPLE;

    const int m_formulaTabKey = 3;
    const int m_conditionalTabKey = 4;
    const int m_constraintTabKey = 5;
    const int m_programTabKey = 6;
    const int m_debugKey = 85;

    int m_errorBeginKey = 0;
    const int m_titleKey = 1;
    const int m_formulaFailedKey = 110;
    const int m_programFailedKey = 120;
    const int m_conditionalFailedKey = 130;
    const int m_constraintFailedKey = 140;
};

#endif // WCHANGERELATION_H
