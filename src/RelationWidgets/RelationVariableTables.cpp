/*
 * Builds the input and output tables of a relation body editor and loads variable names and types
 * into them. Each table has its own changed mark, and anyChanged is true as soon as one of them is
 * set.
 */
#include "RelationVariableTables.h"

#include "wParameterRelationGroups.h"

#include <QSplitter>

namespace {
wParameterRelationGroups *createTable(
    QWidget *n_owner, const QString &n_objectName, bool n_readOnlyNames, const QString &n_title)
{
    auto *table = new wParameterRelationGroups(n_owner);
    table->setObjectName(n_objectName);
    table->setReadOnlyLineEdit(n_readOnlyNames);
    table->setLable(n_title);
    table->setIsChanged(false);
    return table;
}
}

RelationVariableTables::RelationVariableTables(QWidget *n_owner, bool n_readOnlyNames,
    const QString &n_inputTitle, const QString &n_outputTitle)
    : m_input(
        createTable(n_owner, QStringLiteral("inputParameters"), n_readOnlyNames, n_inputTitle))
    , m_output(
          createTable(n_owner, QStringLiteral("outputParameters"), n_readOnlyNames, n_outputTitle))
{
}

QWidget *RelationVariableTables::createSplitter(QWidget *n_parent) const
{
    // addWidget makes the splitter the parent of both tables, so they are deleted with it and the
    // pointers kept here are valid only that long.
    auto *splitter = new QSplitter(Qt::Vertical, n_parent);
    splitter->addWidget(m_input);
    splitter->addWidget(m_output);
    return splitter;
}

void RelationVariableTables::fill(wParameterRelationGroups *n_table, const QList<QString> &n_names,
    const QHash<QString, QVariant::Type> &n_types)
{
    n_table->setParams(n_names, n_types);
    n_table->setIsChanged(false);
}

void RelationVariableTables::refill(
    wParameterRelationGroups *n_table, const QList<QString> &n_names)
{
    // Unlike fill, this does not reset the changed mark.
    n_table->setParams(n_names, n_table->getTypes());
}

bool RelationVariableTables::anyChanged() const
{
    return m_input->getIsChanged() || m_output->getIsChanged();
}
