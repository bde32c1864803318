#ifndef WIDGETWRAPPER_H
#define WIDGETWRAPPER_H

#include "TypeWorkSpaceWindow.h"
#include "TypeWorkWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class BaseColleague;
class EditorArea;
class IdTreeArea;
class SelkoClass;
class UserInputWatch;
class wClassTestArea;

// Holds one area of the work area (a tree, the error list, the console or an editor tab)
// and passes the framework's requests to the operation of the concrete area, so that the
// builders and the workspace never deal with area types. The wrapper owns its widget; a
// page that went away with its tab is never touched again.
class WidgetWrapper : public QObject
{
    Q_OBJECT

public:
    WidgetWrapper(TypeWorkWindow n_typeWorkWindow, QWidget *n_widget, QString n_title);
    WidgetWrapper(TypeWorkWindow n_typeWorkWindow, QWidget *n_widget);
    WidgetWrapper(TypeWorkWindow n_typeWorkWindow, TypeWorkSpaceWindow n_typeWorkSpaceWindow,
        QWidget *n_widget, QString n_title);
    WidgetWrapper(TypeWorkWindow n_typeWorkWindow, TypeWorkSpaceWindow n_typeWorkSpaceWindow,
        QWidget *n_widget);
    ~WidgetWrapper() override;

    TypeWorkWindow getTypeWorkWindow() const;
    TypeWorkSpaceWindow getTypeWorkSpaceWindow() const;
    QWidget *getWidget() const;
    QString getUid() const;

    bool isInside() const;
    void setViewModeWindow(bool n_inside);
    // The kept title, or the widget's window title while none is kept.
    QString getTitle() const;
    // Keeps the title and shows it as the widget's window title.
    void setTitle(QString n_title);

    void setData(SelkoClass *n_class);
    void setEditData(SelkoClass *n_class, QString n_uid);
    void setParent(QString n_parentUid);
    QString getParentUid() const;
    void setColleague(BaseColleague *n_colleague);
    // Writes the editor's fields into the model; true when the editor took them all.
    bool save(bool n_errorMessageOn);
    // Takes the identifier and the title of what the editor saved.
    void takeSaved();
    // A new object's editor reports no edits before its first save: until then the user's own
    // input into the page tells that the tab holds edits. The workspace watches while its record
    // lists the tab as a new object's, and ends the watch when the record no longer does.
    void watchUserInput(bool n_watch);
    void retranslateUI();
    void refresh();

signals:
    // The tab holds edits the model lacks.
    void changeDataWidget();
    // The editor wrote its fields into the model on its own.
    void savedByEditor();
    // The editor put elements of its own making into the model.
    void addedByEditor();

private slots:
    void onChangeWidget();

private:
    void connectEditor();
    // The tree that a dock of a tree holds; none in any other wrapper.
    IdTreeArea *tree() const;
    // The editor of an element that an editor tab holds; none in any other wrapper.
    EditorArea *editor() const;
    wClassTestArea *testArea() const;

    TypeWorkWindow m_typeWorkWindow;
    TypeWorkSpaceWindow m_typeWorkSpaceWindow = WORKSPACE_NONE;
    QPointer<QWidget> m_widget;
    QString m_title;
    QString m_uid;
    bool m_inside = true;
    EditorArea *m_editor = nullptr;
    QPointer<UserInputWatch> m_userInput;
};

#endif // WIDGETWRAPPER_H
