/*
 * Edits one class through a form of name, level and description, and writes it into the class tree
 * under m_root. setData() fills the list of levels and setEditData() loads an existing class. An
 * empty m_uid marks a class not saved yet, by which save() chooses between creating and changing.
 * updateItem() and deleteItem() keep the list of levels in step with commands about other classes.
 * While the list is refilled m_reportChanges is off, so that changeDataWidget() is not emitted for
 * it.
 */
#include "wClassArea.h"

#include "ClassColleague.h"
#include "CommandItem.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "IntegrityMsg.h"
#include "PrimitiveWidgets/LineLengthLimit.h"
#include "PrimitiveWidgets/PlainTextLengthLimit.h"
#include "PrimitiveWidgets/PlainToolTip.h"
#include "PrimitiveWidgets/TextCollation.h"
#include "SelkoClass.h"
#include "editorsupport.h"
#include "ui_wClassArea.h"

#include <QIcon>
#include <QSet>
#include <QUuid>

wClassArea::wClassArea(QWidget *n_parent)
    : QWidget(n_parent)
    , m_ui(std::make_unique<Ui_wClassArea>())
{
    m_ui->setupUi(this);
    m_nameField = new LineLengthLimit(m_ui->leName, m_nameLimit);
    m_descriptionField = new PlainTextLengthLimit(m_ui->teDescription, m_descriptionLimit);
    m_ui->gvIcon->hide();
    setWindowIcon(QIcon(QStringLiteral(":/prog/Images/64x64/class.png")));
    changeLanguage();
    m_ideErrorBase = ErrorDictionary::Instance()->getSelkoIDEBeginKey();
    m_clearErrors = true;
}

// Defined here because destroying m_ui needs the complete Ui_wClassArea, which the header only
// declares.
wClassArea::~wClassArea() = default;

void wClassArea::setColleague(BaseColleague *n_colleague)
{
    // A colleague of another kind gives null here; save() then clears no errors and reportError()
    // ends in a message box.
    m_colleague = dynamic_cast<ClassColleague *>(n_colleague);
}

void wClassArea::errorMessageOnOff(bool n_on)
{
    m_clearErrors = n_on;
}

void wClassArea::setData(SelkoClass *n_root)
{
    m_root = n_root;
    if (!m_root)
        return;
    QMultiHash<QString, QString> levels;
    levels.insert(m_root->getShortName(), m_root->getId());
    const QSet<QSharedPointer<SelkoClass>> classes = m_root->getAllClassesSet();
    for (const QSharedPointer<SelkoClass> &level : classes)
        levels.insert(level->getShortName(), level->getId());
    setSortedLevelsCB(levels);
}

void wClassArea::setData(SelkoClass *n_root, QSharedPointer<SelkoClass> n_edited)
{
    m_root = n_root;
    if (!m_root)
        return;
    // The edited class and the classes below it are kept out of the list: moving a class under one
    // of them would close a loop in the tree.
    QSet<QString> excluded;
    if (n_edited) {
        excluded.insert(n_edited->getId());
        const QSet<QSharedPointer<SelkoClass>> below = n_edited->getAllClassesSet();
        for (const QSharedPointer<SelkoClass> &level : below)
            excluded.insert(level->getId());
    }
    QMultiHash<QString, QString> levels;
    levels.insert(m_root->getShortName(), m_root->getId());
    const QSet<QSharedPointer<SelkoClass>> classes = m_root->getAllClassesSet();
    for (const QSharedPointer<SelkoClass> &level : classes) {
        if (!excluded.contains(level->getId()))
            levels.insert(level->getShortName(), level->getId());
    }
    setSortedLevelsCB(levels);
}

void wClassArea::setSortedLevelsCB(QMultiHash<QString, QString> &n_levels)
{
    // Clearing and filling the box changes its current index, which would be signalled as an edit.
    // The former setting is put back at the end, so a form that had reports off keeps them off.
    const bool reporting = m_reportChanges;
    m_reportChanges = false;
    m_ui->cbLevel->clear();
    // Several classes may share a short name, so each name is sorted once and each id under it
    // then gets an entry of its own.
    QStringList names = n_levels.uniqueKeys();
    TextCollation::sort(names);
    QSet<QString> entered;
    for (const QString &name : qAsConst(names)) {
        const QList<QString> ids = n_levels.values(name);
        for (const QString &id : ids) {
            if (entered.contains(id))
                continue;
            entered.insert(id);
            // findData() and currentLevelId() work with the id stored here. The visible text may
            // be cut, so the whole name goes into the tooltip.
            m_ui->cbLevel->addItem(editorsupport::listEntry(name), id);
            m_ui->cbLevel->setItemData(
                m_ui->cbLevel->count() - 1, PlainToolTip::of(name), Qt::ToolTipRole);
        }
    }
    showLevelToolTip();
    m_reportChanges = reporting;
}

void wClassArea::setEditData(SelkoClass *, const QString &n_id)
{
    if (!m_root)
        return;
    const QSharedPointer<SelkoClass> edited = findClass(n_id);
    m_uid = n_id;
    m_nameField->setText(edited->getShortName());
    m_descriptionField->setText(edited->getDescription());
    // The list has to be filled before setParent() can select the parent in it. A class without a
    // parent skips that selection.
    setData(m_root, edited);
    const QSharedPointer<SelkoClass> parent = edited->getParent();
    if (parent)
        setParent(parent->getId());
    m_savedName = edited->getShortName();
    setWindowTitle(editorsupport::windowTitle(m_savedName));
    // From here on changes are signalled. In the form of a new class this begins with the first
    // successful save().
    m_reportChanges = true;
}

void wClassArea::setParent(const QString &n_parentId)
{
    if (!m_root)
        return;
    m_parentUid = findClass(n_parentId)->getId();
    const int index = m_ui->cbLevel->findData(n_parentId, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0)
        m_ui->cbLevel->setCurrentIndex(index);
}

QString wClassArea::getParent() const
{
    return m_parentUid;
}

QString wClassArea::getUid() const
{
    return m_uid;
}

QString wClassArea::getShortName() const
{
    return m_savedName;
}

void wClassArea::setClassWindowTitle()
{
    setWindowTitle(editorsupport::windowTitle(m_ui->leName->text()));
}

bool wClassArea::save()
{
    if (!m_root)
        return false;
    if (m_colleague && m_clearErrors)
        m_colleague->clearError();

    const QString name = m_ui->leName->text();
    const QString description = m_descriptionField->text();
    // Trimming serves this test only: a name of blanks is refused, while any other is stored as
    // typed, with its outer spaces.
    if (name.trimmed().isEmpty()) {
        reportError(ErrorDictionary::Instance()->getTextById(m_ideErrorBase + m_emptyNameOffset));
        return false;
    }

    const QString levelId = currentLevelId();
    const QSharedPointer<SelkoClass> level = findClass(levelId);
    if (m_uid.isEmpty()) {
        // No id is excepted, so each direct child of the level is compared. The comparison is
        // exact: "Pump" and "pump" may stand side by side.
        if (hasChildNamed(level, name, QString())) {
            reportError(ErrorDictionary::Instance()->getTextById(
                1000 + IntegrityMsg::MSG_CODE_CLASS_WITH_SAME_SHORTNAME));
            m_reportChanges = false;
            return false;
        }
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QSharedPointer<SelkoClass> created
            = QSharedPointer<SelkoClass>::create(id, level->getRelationsStorage());
        created->setShortName(name);
        created->setDescription(description);
        level->addClass(created);
        m_parentUid = level->getId();
        // With the id set, the next save() changes this class instead of creating another.
        m_uid = id;
    } else {
        const QSharedPointer<SelkoClass> edited = findClass(m_uid);
        const QSharedPointer<SelkoClass> present = edited->getParent();
        // A move needs a class other than the root, a present parent, and a chosen level that is
        // not that parent. With the level unchanged, just the name and the description are
        // written.
        const bool moves
            = edited->getId() != m_root->getId() && present && present->getId() != level->getId();
        // A refused move leaves the class exactly as it was, its name included.
        if (moves && hasChildNamed(level, name, edited->getId())) {
            reportError(ErrorDictionary::Instance()->getTextById(
                1000 + IntegrityMsg::MSG_CODE_CLASS_WITH_SAME_SHORTNAME));
            m_reportChanges = false;
            return false;
        }
        if (moves)
            present->changeParent(edited, level);
        edited->setShortName(name);
        edited->setDescription(description);
        // The root sits under no level, so its parent id is left as it was.
        if (edited->getId() != m_root->getId())
            m_parentUid = level->getId();
    }
    m_savedName = name;
    m_reportChanges = true;
    setClassWindowTitle();
    return true;
}

bool wClassArea::createItem(CommandItem *)
{
    return true;
}

bool wClassArea::updateItem(CommandItem *n_command)
{
    if (!n_command || !m_root || n_command->getTypeWorkSpace() != WORKSPACE_CLASS)
        return true;
    const QString id = n_command->getUid();
    // Asked before the lookup, so that a class outside this tree is passed over.
    if (id != m_root->getId() && !m_root->classContains(id))
        return true;
    const QSharedPointer<SelkoClass> changed = findClass(id);
    const int index = m_ui->cbLevel->findData(id, Qt::UserRole, Qt::MatchExactly);
    const bool reporting = m_reportChanges;
    m_reportChanges = false;
    // Every list holds the root, the list of the root's own editor too, where the root is the
    // edited class.
    if (id != m_root->getId() && isEditedOrBelow(changed)) {
        // A class moved under the edited one can no longer receive it.
        if (index >= 0)
            m_ui->cbLevel->removeItem(index);
    } else if (index >= 0) {
        m_ui->cbLevel->setItemText(index, editorsupport::listEntry(changed->getShortName()));
        m_ui->cbLevel->setItemData(
            index, PlainToolTip::of(changed->getShortName()), Qt::ToolTipRole);
    } else {
        // A level new to the list goes to its end; the sorted order comes back when the list is
        // next filled.
        m_ui->cbLevel->addItem(editorsupport::listEntry(changed->getShortName()), id);
        m_ui->cbLevel->setItemData(
            m_ui->cbLevel->count() - 1, PlainToolTip::of(changed->getShortName()), Qt::ToolTipRole);
    }
    showLevelToolTip();
    m_reportChanges = reporting;
    return true;
}

bool wClassArea::deleteItem(CommandItem *n_command)
{
    if (!n_command)
        return true;
    const int index = m_ui->cbLevel->findData(n_command->getUid(), Qt::UserRole, Qt::MatchExactly);
    if (index >= 0) {
        // Removing the chosen level makes the box select another, which is no edit by the user and
        // so is not signalled.
        const bool reporting = m_reportChanges;
        m_reportChanges = false;
        m_ui->cbLevel->removeItem(index);
        m_reportChanges = reporting;
    }
    return true;
}

void wClassArea::changeLanguage()
{
    const bool reporting = m_reportChanges;
    m_reportChanges = false;
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int base = texts->getBaseInterfaceBeginKey();
    m_ui->lbName->setText(texts->getTextById(base + m_nameLabelKey));
    m_ui->lbDescription->setText(texts->getTextById(base + m_descriptionLabelKey));
    m_reportChanges = reporting;
}

void wClassArea::retranslateUI()
{
    m_ui->retranslateUi(this);
}

void wClassArea::on_leName_textChanged(const QString &)
{
    emitChange();
}

void wClassArea::on_teDescription_textChanged()
{
    m_descriptionField->keep();
    emitChange();
}

void wClassArea::on_cbLevel_currentIndexChanged(int)
{
    showLevelToolTip();
    emitChange();
}

// The chosen level's whole name, the root's as any other's.
void wClassArea::showLevelToolTip()
{
    m_ui->cbLevel->setToolTip(m_ui->cbLevel->currentData(Qt::ToolTipRole).toString());
}

QSharedPointer<SelkoClass> wClassArea::findClass(const QString &n_id) const
{
    // Needs m_root: setEditData(), setParent(), save() and updateItem() return early without it.
    return m_root->getClassById(n_id);
}

bool wClassArea::isEditedOrBelow(const QSharedPointer<SelkoClass> &n_class) const
{
    // A class not saved yet has nothing below it, so no level is ruled out.
    if (m_uid.isEmpty())
        return false;
    // With the root as the edited class, any class of the tree counts as below it.
    if (n_class->getId() == m_uid || m_uid == m_root->getId())
        return true;
    if (!m_root->classContains(m_uid))
        return false;
    return m_root->getClassById(m_uid)->classContains(n_class->getId());
}

bool wClassArea::hasChildNamed(const QSharedPointer<SelkoClass> &n_parent, const QString &n_name,
    const QString &n_exceptId) const
{
    const QSet<QSharedPointer<SelkoClass>> children = n_parent->getOwnClassesSet();
    for (const QSharedPointer<SelkoClass> &child : children) {
        if (child->getId() != n_exceptId && child->getShortName() == n_name)
            return true;
    }
    return false;
}

QString wClassArea::currentLevelId() const
{
    const QString id = m_ui->cbLevel->currentData(Qt::UserRole).toString();
    // When nothing is selected, or the entry has no id, the root serves as the level.
    return id.isEmpty() ? m_root->getId() : id;
}

void wClassArea::reportError(const QString &n_text)
{
    editorsupport::reportError(this, m_colleague, m_uid, n_text);
}

void wClassArea::emitChange()
{
    if (m_reportChanges)
        emit changeDataWidget();
}
