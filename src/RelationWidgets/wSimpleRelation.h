#ifndef WSIMPLERELATION_H
#define WSIMPLERELATION_H

#include "RelationVariableTables.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace Ui {
class wSimpleRelation;
}
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The editor of a plain-formula relation: the thesaurus on the left, the formula line and the
// read-only tables of input and output variables on the right. analyze() checks the formula
// and fills the tables with the names found, keeping the types chosen for names they held.
class wSimpleRelation : public QWidget
{
    Q_OBJECT

public:
    explicit wSimpleRelation(QWidget *parent = nullptr);
    ~wSimpleRelation() override;

    void setTezarus(QHash<QString, QList<QString>> n_tezaurus);
    void setInputParameters(QList<QString> n_names, QHash<QString, QVariant::Type> n_types);
    void setOutputParameters(QList<QString> n_names, QHash<QString, QVariant::Type> n_types);
    void setBodyFormula(const QString &n_body);
    void setOldBody(const QString &n_body);

    QString getBody() const;
    QString getOldBody() const;
    // Names before types: a table pairs its types with the names it last returned.
    QList<QString> getInputParams() const;
    QList<QString> getOutputParams() const;
    QHash<QString, QVariant::Type> getInputTypes() const;
    QHash<QString, QVariant::Type> getOutputTypes() const;

    bool analyze();
    bool verify() const;
    bool check() const;

    void setParseInputParameters(QList<QString> n_found);
    void setParseOutputParameters(QList<QString> n_found);
    void setParameters();

private slots:
    void tezarusDoubleClick(QTreeWidgetItem *item, int column);
    void changeFormula(QString args);

private:
    static QList<QString> analysedNames(
        const QList<QString> &n_given, const QList<QString> &n_found);

    std::unique_ptr<Ui::wSimpleRelation> ui;
    QLineEdit *m_formulaLine = nullptr;
    std::unique_ptr<RelationVariableTables> m_variables;
    QTreeWidget *m_tezaurusTree = nullptr;
    QList<QString> m_analysedInputs;
    QList<QString> m_analysedOutputs;
    QHash<QString, QList<QString>> m_tezaurus;
    QString m_oldBody;
    bool m_verified = false;

    const int m_commandKey = 20;
    const int m_descriptionKey = 2;
    const int m_inputTitleKey = 40;
    const int m_outputTitleKey = 50;

    QList<QString> m_givenInputs;
    QList<QString> m_givenOutputs;
};

#endif // WSIMPLERELATION_H
