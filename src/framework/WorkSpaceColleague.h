#ifndef WORKSPACECOLLEAGUE_H
#define WORKSPACECOLLEAGUE_H

#include "BaseColleague.h"
#include "TypeWorkSpaceWindow.h"
#include "UnwrittenEdits.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

class BaseMediator;
class BaseSelkoObj;
class CommandItem;
class ConstraintModel;
class ExceptionSelko;
class IDEBuilder;
class ObjectFactory;
class ParameterModel;
class QTabWidget;
class QWidget;
class RelationModel;
class RuleModel;
class SelkoClass;
class WidgetWrapper;

// The colleague of the central workspace: the one place where editor tabs are opened,
// brought forward, saved, retitled, closed after a deletion and forgotten. It keeps a window
// wrapper for every editor tab it opened, and the record of the elements whose edits the
// model's file lacks, from which the tabs and the trees show their marks.
class WorkSpaceColleague : public QObject, public BaseColleague
{
    Q_OBJECT

public:
    // The parent argument is kept for the callers' sake; the colleague has no parent object.
    WorkSpaceColleague(
        BaseMediator *n_mediator, IDEBuilder *n_builder, QObject *n_parent = nullptr);
    ~WorkSpaceColleague() override;

    void addColleague(TypeWorkSpaceWindow n_type, BaseColleague *n_colleague);
    void setTestMediator(BaseMediator *n_testMediator);

    virtual void execute(CommandItem *n_command);
    virtual bool save();
    virtual bool saveAll();
    virtual void refresh();
    // The model was written to its file: the tabs and nodes whose edits it now holds lose
    // their "*".
    void noteModelWritten();
    // The model was closed: its tabs are gone, and nothing it held beyond its file is kept.
    void forgetModel();
    const UnwrittenEdits *unwrittenEdits() const;
    void retranslate() override;

    void runCurrentTest();
    void showCurrentGraph();
    void filterCurrentTest();
    void clearCurrentTest();

    WidgetWrapper *createWidgetWrapper(TypeWorkSpaceWindow n_type);
    void setParentWidget(TypeWorkSpaceWindow n_type, WidgetWrapper *n_wrapper, QString n_parentUid);
    void addTreeItemViewTest(CommandItem *n_command);
    void clearUnuseWidgetWrapper();
    BaseSelkoObj *getCloseBaseSelkoObj(const QString &n_uid, TypeWorkSpaceWindow n_type);
    // The element under which the trees place the element of n_uid: a parameter's class, a
    // class's parent class, a rule's or constraint's relation; none for the root class, a
    // relation or an element the model does not hold.
    QString getCloseParentObj(const QString &n_uid, TypeWorkSpaceWindow n_type);

    void updateTreeItemViewClass(CommandItem *n_command);
    void updateTreeItemViewParameter(CommandItem *n_command);
    void updateTreeItemViewTest(CommandItem *n_command);
    void updateItemVieRule(CommandItem *n_command);
    void updateConstraintInParameter();
    void updateRuleInParameter();

    void removeParameterTab(QSharedPointer<ParameterModel> n_parameter);
    void removeRuleTab(QSharedPointer<RuleModel> n_rule);
    void removeConstraintTab(QSharedPointer<ConstraintModel> n_constraint);
    void removeRealtionshipTab(QSharedPointer<RelationModel> n_relation);
    void removeClassTab(QSharedPointer<SelkoClass> n_class);
    void removeRuleInParameter(QSharedPointer<RuleModel> n_rule);
    void removeConstraintInParameter(QSharedPointer<ConstraintModel> n_constraint);
    void removeTreeItemViewTest(CommandItem *n_command);
    void removeTreeItemViewClass(CommandItem *n_command);
    void removeTreeItemViewParameter(CommandItem *n_command);
    void removeItemVieRule(CommandItem *n_command);
    void removeNotUseWidgetWrapper();

    // The wrappers of the tabs opened so far, in opening order; stale ones included until a
    // pass drops them.
    QList<WidgetWrapper *> getWidgetWrappers() const;

private slots:
    void changeCurrentTab(int n_index);
    void changeWidgetData();
    void editorSaved();
    void editorAddedToModel();
    // Every tab's input watch follows the record: a tab is watched while it is a new element's.
    void followNewTabs();
    void on_tabClosed(int n_tabIndex);

private:
    QTabWidget *tabWidget() const;
    SelkoClass *activeClass() const;
    bool isOpen(const WidgetWrapper *n_wrapper) const;
    void showWrapper(std::unique_ptr<WidgetWrapper> n_wrapper);
    void followNewTab(WidgetWrapper *n_wrapper);
    void dropWrapper(WidgetWrapper *n_wrapper);
    WidgetWrapper *findWrapper(const QString &n_uid, TypeWorkSpaceWindow n_type);
    WidgetWrapper *currentWrapper() const;
    void sendChanged(WidgetWrapper *n_wrapper, const QString &n_title);
    // The open tabs of n_uid show their mark as the record now has it.
    void showTabMark(const QString &n_uid);
    bool saveTab(WidgetWrapper *n_wrapper, bool n_errorMessageOn);
    void connectEditorTab(WidgetWrapper *n_wrapper);
    // What follows a tab's save: the other editors, the trees and the tab's title learn of it.
    void tellSaved(WidgetWrapper *n_wrapper);
    static void showError(const ExceptionSelko &n_error);
    QString nameForTrees(WidgetWrapper *n_wrapper);
    void afterSave(WidgetWrapper *n_wrapper);
    void showTabText(WidgetWrapper *n_wrapper);
    void retitle(WidgetWrapper *n_wrapper, const QString &n_title);
    QString tabText(const WidgetWrapper *n_wrapper) const;
    template <class Page, class Visit> void forEachOpenPage(Visit n_visit);

    void openNewObject(CommandItem *n_command);
    void openTest(CommandItem *n_command);
    void openObject(CommandItem *n_command);
    void deleteObject(CommandItem *n_command);
    bool deleteParameter(const QString &n_uid);
    void deleteClass(CommandItem *n_command);
    void deleteRelation(const QString &n_uid);
    void deleteRuleOrConstraint(const QString &n_uid);
    void closeTabsOf(const QString &n_uid);

    IDEBuilder *m_builder;
    std::unique_ptr<ObjectFactory> m_factory;
    QList<WidgetWrapper *> m_wrappers;
    QHash<TypeWorkSpaceWindow, BaseColleague *> m_colleagues;
    UnwrittenEdits m_unwritten;
    BaseMediator *m_testMediator = nullptr;
    const int m_warningTitleKey = 30;
    const int m_rootClassWarningKey = 40;
};

#endif // WORKSPACECOLLEAGUE_H
