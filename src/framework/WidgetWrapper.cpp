// Holds one area of the work area and passes the framework's requests to it.
#include "WidgetWrapper.h"

#include "EditorArea.h"
#include "UserInputWatch.h"
#include "WidgetAreas/IdTreeArea.h"
#include "WidgetAreas/wClassTestArea.h"
#include "objects/SelkoClass.h"

#include <QUuid>

// The other constructors delegate to this one, so the editor is looked up and its signals are
// connected once per wrapper. The fresh identifier lets a new element's tab be told apart before
// the model knows the element.
WidgetWrapper::WidgetWrapper(TypeWorkWindow n_typeWorkWindow, QWidget *n_widget, QString n_title)
    : m_typeWorkWindow(n_typeWorkWindow)
    , m_widget(n_widget)
    , m_title(n_title)
    , m_uid(QUuid::createUuid().toString())
{
    connectEditor();
}

WidgetWrapper::WidgetWrapper(TypeWorkWindow n_typeWorkWindow, QWidget *n_widget)
    : WidgetWrapper(n_typeWorkWindow, n_widget, n_widget ? n_widget->windowTitle() : QString())
{
}

// Delegates with an empty title because setTitle then keeps the real one and also puts it on the
// widget, which the delegated constructor does not do.
WidgetWrapper::WidgetWrapper(TypeWorkWindow n_typeWorkWindow,
    TypeWorkSpaceWindow n_typeWorkSpaceWindow, QWidget *n_widget, QString n_title)
    : WidgetWrapper(n_typeWorkWindow, n_widget, QString())
{
    m_typeWorkSpaceWindow = n_typeWorkSpaceWindow;
    setTitle(n_title);
}

WidgetWrapper::WidgetWrapper(
    TypeWorkWindow n_typeWorkWindow, TypeWorkSpaceWindow n_typeWorkSpaceWindow, QWidget *n_widget)
    : WidgetWrapper(n_typeWorkWindow, n_widget, n_widget ? n_widget->windowTitle() : QString())
{
    m_typeWorkSpaceWindow = n_typeWorkSpaceWindow;
}

WidgetWrapper::~WidgetWrapper()
{
    // The pointer has become null if the page was destroyed with its tab, and the delete then does
    // nothing.
    delete m_widget.data();
}

TypeWorkWindow WidgetWrapper::getTypeWorkWindow() const
{
    return m_typeWorkWindow;
}

TypeWorkSpaceWindow WidgetWrapper::getTypeWorkSpaceWindow() const
{
    return m_typeWorkSpaceWindow;
}

QWidget *WidgetWrapper::getWidget() const
{
    return m_widget;
}

QString WidgetWrapper::getUid() const
{
    return m_uid;
}

bool WidgetWrapper::isInside() const
{
    return m_inside;
}

void WidgetWrapper::setViewModeWindow(bool n_inside)
{
    m_inside = n_inside;
}

QString WidgetWrapper::getTitle() const
{
    // Without a widget there is nothing to fall back on, so the kept title is returned even when
    // it is empty.
    if (!m_title.isEmpty() || !m_widget)
        return m_title;
    return m_widget->windowTitle();
}

void WidgetWrapper::setTitle(QString n_title)
{
    m_title = n_title;
    if (m_widget)
        m_widget->setWindowTitle(n_title);
}

IdTreeArea *WidgetWrapper::tree() const
{
    if (m_typeWorkWindow != WINDOW_PROJECT && m_typeWorkWindow != WINDOW_RELATIONSHIP)
        return nullptr;
    return qobject_cast<IdTreeArea *>(m_widget);
}

wClassTestArea *WidgetWrapper::testArea() const
{
    if (m_typeWorkWindow != WINDOW_WORKSPACE || m_typeWorkSpaceWindow != WORKSPACE_TEST)
        return nullptr;
    return qobject_cast<wClassTestArea *>(m_widget);
}

EditorArea *WidgetWrapper::editor() const
{
    // m_editor is a plain pointer that stays set after the page is destroyed. Testing m_widget
    // first keeps it from being used then, so reach the editor through this method.
    return m_widget && m_typeWorkWindow == WINDOW_WORKSPACE ? m_editor : nullptr;
}

void WidgetWrapper::setData(SelkoClass *n_class)
{
    if (IdTreeArea *area = tree()) {
        area->setData(n_class);
    } else if (EditorArea *area = editor()) {
        area->setData(n_class);
    } else if (wClassTestArea *test = testArea()) {
        // A test area keeps the class it has when given null. Otherwise the class must already be
        // held by a shared pointer, and the tab takes its identifier, by which WorkSpaceColleague
        // finds an open test again.
        if (!n_class)
            return;
        test->setRootClass(n_class->sharedFromThis());
        m_uid = n_class->getId();
    }
}

// The tab shows the element of n_uid from now on; a test tab has nothing to load.
void WidgetWrapper::setEditData(SelkoClass *n_class, QString n_uid)
{
    if (EditorArea *area = editor()) {
        m_uid = n_uid;
        area->setEditData(n_class, n_uid);
    } else if (testArea()) {
        m_uid = n_uid;
    }
}

void WidgetWrapper::setParent(QString n_parentUid)
{
    if (EditorArea *area = editor())
        area->setParent(n_parentUid);
}

QString WidgetWrapper::getParentUid() const
{
    // Areas other than editors have no parent element and answer with an empty identifier.
    EditorArea *area = editor();
    return area ? area->getParent() : QString();
}

void WidgetWrapper::setColleague(BaseColleague *n_colleague)
{
    if (IdTreeArea *area = tree())
        area->setColleague(n_colleague);
    else if (EditorArea *area = editor())
        area->setColleague(n_colleague);
    else if (wClassTestArea *test = testArea())
        test->setColleague(n_colleague);
}

bool WidgetWrapper::save(bool n_errorMessageOn)
{
    EditorArea *area = editor();
    if (!area)
        return false;
    // Must come before the save, which it is meant to affect.
    area->errorMessageOnOff(n_errorMessageOn);
    const bool saved = area->save();
    // Runs after a refused save too; an editor still without an identifier leaves the tab's own in
    // place.
    takeSaved();
    return saved;
}

// A new element has no identifier until its first successful save: the tab keeps its own until
// then, so that it is never found by an empty one.
void WidgetWrapper::takeSaved()
{
    EditorArea *area = editor();
    if (!area)
        return;
    const QString uid = area->getUid();
    if (!uid.isEmpty())
        m_uid = uid;
    // Replaces the kept title, such as the placeholder of a new element, with the one the editor
    // now shows.
    setTitle(m_widget->windowTitle());
}

// Safe to repeat with the same value: a second start finds the watch present, and a second end
// deletes null. Deleting the watch clears m_userInput, so a later start makes a new one.
void WidgetWrapper::watchUserInput(bool n_watch)
{
    if (!n_watch) {
        delete m_userInput.data();
    } else if (m_widget && !m_userInput) {
        m_userInput = new UserInputWatch(m_widget);
        connect(m_userInput, &UserInputWatch::edited, this, &WidgetWrapper::changeDataWidget);
    }
}

void WidgetWrapper::retranslateUI()
{
    if (EditorArea *area = editor())
        area->retranslateUI();
    else if (wClassTestArea *test = testArea())
        test->retranslateUI();
}

void WidgetWrapper::refresh()
{
    if (IdTreeArea *area = tree())
        area->refresh();
}

void WidgetWrapper::onChangeWidget()
{
    emit changeDataWidget();
}

// Every editor tells of its edits; an editor that adds to the model or saves itself tells of
// that too.
void WidgetWrapper::connectEditor()
{
    // The cast is made once, while the widget is surely alive, and editor() hands out its result.
    m_editor = dynamic_cast<EditorArea *>(m_widget.data());
    if (dynamic_cast<BaseWidget *>(m_widget.data()))
        connect(m_widget, SIGNAL(changeDataWidget()), this, SLOT(onChangeWidget()));
    if (!m_widget)
        return;
    // These signals are looked up by name because QWidget does not declare them. A page without
    // one is skipped, as connecting to a missing signal would fail with a warning at run time.
    if (m_widget->metaObject()->indexOfSignal("addedToModel()") >= 0)
        connect(m_widget, SIGNAL(addedToModel()), this, SIGNAL(addedByEditor()));
    if (m_widget->metaObject()->indexOfSignal("savedItself()") >= 0)
        connect(m_widget, SIGNAL(savedItself()), this, SIGNAL(savedByEditor()));
}
