#ifndef WCONDITIONALRELATIONSHIP_H
#define WCONDITIONALRELATIONSHIP_H

#include "RelationVariableTables.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace Ui {
class wConditionalRelationship;
}
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class wLineEdit;

// The editor of an if-then-else relation: IF, THEN and ELSE fields joined into the body
// "if (IF) {THEN;} else {ELSE;}", checked by the formula checker, whose variables fill two
// read-only tables. In constraint mode the branches are fixed to set "flag" and only the
// condition is written. A thesaurus double click inserts into the field focused last.
class wConditionalRelationship : public QWidget
{
    Q_OBJECT

public:
    static const QString CONSTRAINT_OUTPUT;

    explicit wConditionalRelationship(QWidget *parent = nullptr);
    ~wConditionalRelationship() override;

    void setTezarus(QHash<QString, QList<QString>> n_tezaurus);
    void setInputParameters(QList<QString> n_names, QHash<QString, QVariant::Type> n_types);
    void setOutputParameters(QList<QString> n_names, QHash<QString, QVariant::Type> n_types);
    void setBodyFormula(const QString &n_body);
    void setOldBody(const QString &n_body);
    // There is no way back: the branches stay fixed. With true the output table's change
    // mark is cleared after it was refilled with the constraint's output.
    void setConstraint(bool n_clearOutputChange);

    // True when this check verified the body; a refusal for an empty field leaves verify()
    // as it was.
    bool analyze();
    bool verify() const;
    bool check() const;

    QString getWholeStr() const;
    QString getBody() const;
    QString getOldBody() const;
    // Names before types: a table pairs its types with the names it last returned.
    QList<QString> getInputParams() const;
    QList<QString> getOutputParams() const;
    QHash<QString, QVariant::Type> getInputTypes() const;
    QHash<QString, QVariant::Type> getOutputTypes() const;

private slots:
    void tezarusDoubleClick(QTreeWidgetItem *item, int column);
    void changeFormula(QString args);
    void gotFocus();

private:
    void initializeWidget();
    QWidget *getConditionalWidget();
    bool analyzeConstr();
    void setParameters();
    QString errorText(int n_offset) const;
    QString interfaceText(int n_offset) const;

    std::unique_ptr<Ui::wConditionalRelationship> ui;
    QTreeWidget *m_tezaurusTree = nullptr;
    QString m_body;
    QString m_givenBody;
    QString m_oldBody;
    QLabel *m_ifLabel = nullptr;
    QLabel *m_thenLabel = nullptr;
    QLabel *m_elseLabel = nullptr;
    wLineEdit *m_ifLine = nullptr;
    wLineEdit *m_thenLine = nullptr;
    wLineEdit *m_elseLine = nullptr;
    wLineEdit *m_insertionTarget = nullptr;
    std::unique_ptr<RelationVariableTables> m_variables;
    QList<QString> m_inputNames;
    QList<QString> m_outputNames;
    QHash<QString, QList<QString>> m_tezaurus;
    bool m_verified = false;
    bool m_constraintMode = false;

    const int m_commandKey = 10;
    const int m_descriptionKey = 20;
    const int m_ifKey = 30;
    const int m_thenKey = 40;
    const int m_elseKey = 50;
    const int m_inputTitleKey = 60;
    const int m_outputTitleKey = 70;

    const int m_titleKey = 1;
    int m_errorBeginKey = 0;
    const int m_emptyFieldKey = 11;
    const int m_noOutputKey = 150;
};

#endif // WCONDITIONALRELATIONSHIP_H
