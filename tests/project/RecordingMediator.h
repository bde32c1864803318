#ifndef RECORDINGMEDIATOR_H
#define RECORDINGMEDIATOR_H

#include "BaseMediator.h"
#include "CommandItem.h"
#include "ExceptionSelko.h"

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

// Stands in for the main mediator: keeps what the trees hand over and can run a reaction
// (a model change, a thrown error) while it is handed a command.
class RecordingMediator : public BaseMediator
{
public:
    struct Sent
    {
        TypeCRUD type;
        TypeWorkSpaceWindow window;
        QString uid;
    };

    void send(CommandItem *n_command, BaseColleague *) const override
    {
        sent.append(
            { n_command->getTypeCommand(), n_command->getTypeWorkSpace(), n_command->getUid() });
        if (reaction)
            reaction(*n_command);
    }
    bool command(CommandType, BaseColleague *) const override { return true; }
    void sendError(MessageItem *, BaseColleague *) const override { }
    void sendInformation(QStringList, BaseColleague *) const override { }

    mutable QList<Sent> sent;
    std::function<void(const CommandItem &)> reaction;
};

// A tree as text: each node's name, "+" after a visible expanded node that has children, "!"
// before a hidden node, children in brackets, e.g. "Car+(Engine(power),!Wheel)". Hidden columns
// are not shown.
inline QString dumpItem(const QTreeWidgetItem *n_item)
{
    QString text = (n_item->isHidden() ? QStringLiteral("!") : QString()) + n_item->text(0);
    if (n_item->childCount() == 0)
        return text;
    if (n_item->isExpanded() && !n_item->isHidden())
        text += QLatin1Char('+');
    QStringList children;
    for (int i = 0; i < n_item->childCount(); ++i)
        children << dumpItem(n_item->child(i));
    return text + QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
}

inline QString dumpTree(const QTreeWidget *n_tree)
{
    QStringList top;
    for (int i = 0; i < n_tree->topLevelItemCount(); ++i)
        top << dumpItem(n_tree->topLevelItem(i));
    return top.join(QLatin1Char(','));
}

inline QTreeWidgetItem *itemById(QTreeWidget *n_tree, const QString &n_id, int n_idColumn)
{
    for (QTreeWidgetItemIterator it(n_tree); *it; ++it) {
        if ((*it)->text(n_idColumn) == n_id)
            return *it;
    }
    return nullptr;
}

#endif // RECORDINGMEDIATOR_H
