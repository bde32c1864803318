#ifndef WIDGETWRAPPER_H
#define WIDGETWRAPPER_H

#include "TypeWorkSpaceWindow.h"
#include "TypeWorkWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class BaseColleague;
class BaseWidget;
class SelkoClass;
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
    // Whether the tab holds edits that the model's file lacks: the editor's edits set it, a
    // save keeps it, and only a write of the model after the tab's last save clears it.
    bool hasUnsavedEdits() const;
    // Whether the model holds edits of the tab's object that its file lacks, whatever the tab
    // holds besides.
    bool modelHasUnwrittenEdits() const;
    // The model already holds edits of the object that its file lacks, saved from an earlier tab.
    void noteModelHasUnwrittenEdits();
    // The model was written to its file; true when that took the tab's mark away.
    bool noteModelWritten();
    void retranslateUI();
    void refresh();

signals:
    void changeDataWidget();

private slots:
    void onChangeWidget();

private:
    void connectEditor();
    wClassTestArea *testArea() const;
    // Calls the visitor with the class, parameter, relation or rule editor that the wrapper
    // holds; false when it holds none.
    template <class Visitor> bool visitPropertyEditor(Visitor n_visit) const;
    template <class Editor, class Visitor> bool visitAs(Visitor &n_visit) const;

    TypeWorkWindow m_typeWorkWindow;
    TypeWorkSpaceWindow m_typeWorkSpaceWindow = WORKSPACE_NONE;
    QPointer<QWidget> m_widget;
    QString m_title;
    QString m_uid;
    bool m_inside = true;
    // Edits the tab holds that the model lacks, and edits of the object that the model holds
    // but its file lacks: both may be there at once, after a save and further typing.
    bool m_editsInTab = false;
    bool m_editsInModel = false;
    BaseWidget *m_editor = nullptr;
};

#endif // WIDGETWRAPPER_H
