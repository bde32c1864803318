#ifndef WPROGRAMRELATION_H
#define WPROGRAMRELATION_H

#include "RelationVariableTables.h"

#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QScriptEngine>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace Ui {
class wProgramRelation;
}
class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The editor of a relation written as a free script: the code, and two editable tables in
// which the user declares the input and output variables by hand. analyze() checks the
// syntax and runs the script once in the editor's own engine, whose globals stay from one
// trial run to the next.
class wProgramRelation : public QWidget
{
    Q_OBJECT

public:
    explicit wProgramRelation(QWidget *parent = nullptr);
    ~wProgramRelation() override;

    void setTezarus(QHash<QString, QList<QString>> n_tezaurus);
    void setInputParameters(QList<QString> n_names, QHash<QString, QVariant::Type> n_types);
    void setOutputParameters(QList<QString> n_names, QHash<QString, QVariant::Type> n_types);
    void setBodyFormula(const QString &n_body);
    void setOldBody(const QString &n_body);
    void setParameters();

    bool analyze();
    bool verify() const;
    bool check() const;

    QString getBody() const;
    QString getOldBody() const;
    // Names before types: a table pairs its types with the names it last returned.
    QList<QString> getInputParams() const;
    QList<QString> getOutputParams() const;
    QHash<QString, QVariant::Type> getInputTypes() const;
    QHash<QString, QVariant::Type> getOutputTypes() const;

private slots:
    void tezarusDoubleClick(QTreeWidgetItem *item, int column);
    void changeProgramFunction();

private:
    void initializeWidget();
    QWidget *getCodeSpaceWidget();
    void showCheckMessage(const QString &n_text, QMessageBox::Icon n_icon = QMessageBox::NoIcon,
        const QString &n_iconPicture = QString()) const;
    QString errorText(int n_offset) const;

    std::unique_ptr<Ui::wProgramRelation> ui;
    QLabel *m_codeLabel = nullptr;
    QPlainTextEdit *m_codeEditor = nullptr;
    QTreeWidget *m_tezaurusTree = nullptr;
    std::unique_ptr<RelationVariableTables> m_variables;
    QHash<QString, QList<QString>> m_tezaurus;
    QScriptEngine m_engine;
    QString m_oldBody;
    bool m_verified = false;

    const int m_commandKey = 20;
    const int m_descriptionKey = 2;
    const int m_editorKey = 30;
    const int m_inputTitleKey = 60;
    const int m_outputTitleKey = 70;

    int m_errorBeginKey = 0;
    const int m_debugErrorKey = 20;
    const int m_timeLimitKey = 290;
};

#endif // WPROGRAMRELATION_H
