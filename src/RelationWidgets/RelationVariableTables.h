#ifndef RELATIONVARIABLETABLES_H
#define RELATIONVARIABLETABLES_H

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

class QWidget;
class wParameterRelationGroups;

// The two variable tables every relation body editor holds: inputs above outputs, children
// of the editor, titled, read-only when the editor finds the names itself.
class RelationVariableTables
{
public:
    RelationVariableTables(QWidget *n_owner, bool n_readOnlyNames, const QString &n_inputTitle,
        const QString &n_outputTitle);

    wParameterRelationGroups *input() const { return m_input; }
    wParameterRelationGroups *output() const { return m_output; }
    // A vertical splitter with the input table above the output table.
    QWidget *createSplitter(QWidget *n_parent) const;

    // The variables as stored: the table shows them and counts as unchanged.
    static void fill(wParameterRelationGroups *n_table, const QList<QString> &n_names,
        const QHash<QString, QVariant::Type> &n_types);
    // Refills with the names found, keeping the types the user chose for names still there.
    static void refill(wParameterRelationGroups *n_table, const QList<QString> &n_names);
    bool anyChanged() const;

private:
    wParameterRelationGroups *m_input;
    wParameterRelationGroups *m_output;
};

#endif // RELATIONVARIABLETABLES_H
