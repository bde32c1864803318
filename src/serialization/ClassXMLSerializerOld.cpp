/*
 * Rebuilds a tree of nested classes from an XML document that keeps classes, parameters, rules and
 * constraints in four flat sections. Loading parses the text into m_document and hands its root
 * element to setXMLObject(), which builds the classes recursively with the help of a shared index
 * and then logs what found no place. Children are finished before their parent and pass what they
 * hold upwards through addOwnClasses(), so a rule or constraint settles in the lowest class that
 * sees all its parameters. setRelations() has to come before loading, because rules and
 * constraints take their relation names from it.
 */
#include "ClassXMLSerializerOld.h"

#include "InconsistencyDataExceptionSelko.h"
#include "LunorLogging.h"
#include "NoElementExceptionSelko.h"
#include "PointerIsNull.h"
#include "RelationModel.h"
#include "RuleVertexPtrConnData.h"
#include "SelkoClass.h"
#include "XmlDocumentReader.h"
#include "XmlElementFields.h"

#include <QDebug>

#include <algorithm>

const QString ClassXMLSerializerOld::TAG_NAME_ROOT = QStringLiteral("root");
// The class with this id adopts the parameters that no class below it has claimed, see
// buildTree(). A reader created with another id builds only the subtree of that class and leaves
// such parameters out.
const QString ClassXMLSerializerOld::ROOT_ID = QStringLiteral("0");
const QString ClassXMLSerializerOld::TAG_NAME_PARAMETERS = QStringLiteral("parameters");
const QString ClassXMLSerializerOld::TAG_NAME_RULES = QStringLiteral("rules");
const QString ClassXMLSerializerOld::TAG_NAME_CONSTRAINTS = QStringLiteral("constraints");
const QString ClassXMLSerializerOld::TAG_NAME_CLASSES = QStringLiteral("classes");
// Sections are looked up by the plural tags above, while the containers for single objects are
// created with the singular ones. The spelling here differs from the plural, so neither can be
// derived from the other.
const QString ClassXMLSerializerOld::TAG_NAME_PARAMETER = QStringLiteral("parametr");
const QString ClassXMLSerializerOld::TAG_NAME_RULE = QStringLiteral("rule");
const QString ClassXMLSerializerOld::TAG_NAME_CONSTRAINT = QStringLiteral("constraint");
const QString ClassXMLSerializerOld::TAG_NAME_CLASS = QStringLiteral("class");
// Holds the id of the parent class, not a depth number: index() groups classes by it and
// buildTree() finds children by looking up its own class id. An entry with id 5 and levelUID 0
// becomes a child of class 0.
const QString ClassXMLSerializerOld::ATTRIBUTE_NAME_CLASS_LEVEL_UID = QStringLiteral("levelUID");
const QString ClassXMLSerializerOld::ATTRIBUTE_NAME_CLASS_LEVEL_NAME = QStringLiteral("levelName");
// Ids separated by semicolons. While the tree is built only the parameter ids among them are
// followed, since rules and constraints are placed by the parameters they use.
const QString ClassXMLSerializerOld::ATTRIBUTE_NAME_CLASS_CHILDS = QStringLiteral("childs");
const QString ClassXMLSerializerOld::ATTRIBUTE_NAME_CLASS_INTERNAL_RULES
    = QStringLiteral("internal_rules");
// Parameter ids separated by commas. A rule is placed by these together with the ids in resultId,
// a constraint by these alone.
const QString ClassXMLSerializerOld::ATTRIBUTE_NAME_RULE_INIT_ID = QStringLiteral("initId");
const QString ClassXMLSerializerOld::ATTRIBUTE_NAME_RULE_RESULT_ID = QStringLiteral("resultId");

namespace {

// Shared by index() and buildTree(), so a damaged document is reported under setXMLObject() rather
// than under the helper that noticed it.
const char SET_XML_OBJECT_METHOD[] = "setXMLObject(QDomElement &n_rootElement)";

// The pointer is dereferenced without a check, so n_object must not be null. The hashes use the
// result as their key, which means that a second object with the same id replaces the first.
QString idOf(const QSharedPointer<ISerializerObject> &n_object)
{
    return n_object->getFieldValue(ISerializerObject::ATTRIBUTE_NAME_ID).toString();
}

// A null item and an item of another type both give a null cast result, so both end in
// PointerIsNull. n_methodName carries the caller's signature into the exception, because the
// template cannot tell which container was being filled.
template <typename Target>
QSharedPointer<Target> castItem(
    const QSharedPointer<ISerializerObject> &n_item, const QString &n_methodName)
{
    QSharedPointer<Target> item = qSharedPointerDynamicCast<Target>(n_item);
    if (!item) {
        throw PointerIsNull(
            "ClassXMLSerializerOld", n_methodName, QSharedPointer<ExceptionSelko>());
    }
    return item;
}

// The list follows QHash iteration order, which is unspecified, so callers must not read document
// order into it. The pointers are copied, so the list and the hash share the same objects.
template <typename Value>
QList<QSharedPointer<ISerializerObject>> objectList(
    const QHash<QString, QSharedPointer<Value>> &n_map)
{
    QList<QSharedPointer<ISerializerObject>> list;
    for (const QSharedPointer<Value> &value : n_map) {
        list.append(value);
    }
    return list;
}

QList<QSharedPointer<ISerializerClass>> classList(const ClassXMLSerializerOld::ClassesHash &n_map)
{
    QList<QSharedPointer<ISerializerClass>> list;
    for (const QSharedPointer<ClassXMLSerializerOld> &value : n_map) {
        list.append(value);
    }
    return list;
}

// One unknown id is enough to refuse: with P1 and P2 in the hash, the ids P1,P2 pass and P1,P3 do
// not. An empty list would pass, but the lists built in index() hold at least one id.
bool allKnown(const QStringList &n_ids, const ClassXMLSerializerOld::ObjectsHash &n_parameters)
{
    return std::all_of(n_ids.cbegin(), n_ids.cend(),
        [&n_parameters](const QString &n_id) { return n_parameters.contains(n_id); });
}

} // namespace

// The id is stored as a field straight away because buildTree() reads it back to find the class's
// own entry and its children. Copies of a QDomDocument share one tree, so a child created with its
// parent's m_document works on the same document.
ClassXMLSerializerOld::ClassXMLSerializerOld(
    const QString &n_classId, const QDomDocument &n_document)
    : m_document(n_document)
{
    m_classFields = QSharedPointer<ObjectXMLSerializer>::create(TAG_NAME_CLASS, m_document);
    m_classFields->addField(ISerializerObject::ATTRIBUTE_NAME_ID, n_classId);
}

ClassXMLSerializerOld::~ClassXMLSerializerOld() = default;

void ClassXMLSerializerOld::addField(const QString &n_name, const QVariant &n_value)
{
    m_classFields->addField(n_name, n_value);
}

void ClassXMLSerializerOld::addFields(const QHash<QString, QVariant> &n_fields)
{
    XmlElementFields::addFieldsByName(*this, n_fields);
}

QVariant ClassXMLSerializerOld::getFieldValue(const QString &n_name) const
{
    return m_classFields->getFieldValue(n_name);
}

QHash<QString, QVariant> ClassXMLSerializerOld::getFieldsHash() const
{
    return m_classFields->getFieldsHash();
}

// Each object goes into the own hash and the all hash together, as in addOwnRules() and
// addOwnConstraints(), which keeps own a subset of all. The cast is made item by item, so when one
// throws, the items before it stay added.
void ClassXMLSerializerOld::addOwnParameters(
    const QList<QSharedPointer<ISerializerObject>> &n_parameters)
{
    for (const QSharedPointer<ISerializerObject> &item : n_parameters) {
        QSharedPointer<ObjectXMLSerializer> parameter = castItem<ObjectXMLSerializer>(item,
            "addOwnParameters(const QList<QSharedPointer<ISerializerObject> > &n_parameters)");
        m_ownParameters.insert(idOf(parameter), parameter);
        m_allParameters.insert(idOf(parameter), parameter);
    }
}

void ClassXMLSerializerOld::addOwnRules(const QList<QSharedPointer<ISerializerObject>> &n_rules)
{
    for (const QSharedPointer<ISerializerObject> &item : n_rules) {
        QSharedPointer<ObjectXMLSerializer> rule = castItem<ObjectXMLSerializer>(
            item, "addOwnRules(const QList<QSharedPointer<ISerializerObject> > &n_rules)");
        m_ownRules.insert(idOf(rule), rule);
        m_allRules.insert(idOf(rule), rule);
    }
}

void ClassXMLSerializerOld::addOwnConstraints(
    const QList<QSharedPointer<ISerializerObject>> &n_constraints)
{
    for (const QSharedPointer<ISerializerObject> &item : n_constraints) {
        QSharedPointer<ObjectXMLSerializer> constraint = castItem<ObjectXMLSerializer>(item,
            "addOwnConstraints(const QList<QSharedPointer<ISerializerObject> > &n_constraints)");
        m_ownConstraints.insert(idOf(constraint), constraint);
        m_allConstraints.insert(idOf(constraint), constraint);
    }
}

// Adding a child also lifts its parameters, rules and constraints into this class. They are taken
// over at this moment, so the child must be complete first: a parameter it receives later would
// not reach this class or its ancestors.
void ClassXMLSerializerOld::addOwnClasses(const QList<QSharedPointer<ISerializerClass>> &n_classes)
{
    for (const QSharedPointer<ISerializerClass> &item : n_classes) {
        QSharedPointer<ClassXMLSerializerOld> child = castItem<ClassXMLSerializerOld>(
            item, "addOwnClasses(const QList<QSharedPointer<ISerializerClass> > &n_classes)");
        m_ownClasses.insert(idOf(child), child);
        addAllParameters(child->getAllParameters());
        addAllRules(child->getAllRules());
        addAllConstraints(child->getAllConstraints());
        addAllClasses(child->getAllClasses());
    }
}

QList<QSharedPointer<ISerializerObject>> ClassXMLSerializerOld::getOwnParameters() const
{
    return objectList(m_ownParameters);
}

QList<QSharedPointer<ISerializerObject>> ClassXMLSerializerOld::getOwnRules() const
{
    return objectList(m_ownRules);
}

QList<QSharedPointer<ISerializerObject>> ClassXMLSerializerOld::getOwnConstraints() const
{
    return objectList(m_ownConstraints);
}

QList<QSharedPointer<ISerializerClass>> ClassXMLSerializerOld::getOwnClasses() const
{
    return classList(m_ownClasses);
}

void ClassXMLSerializerOld::loadFromFile(QFile &n_file)
{
    XmlDocumentReader::readFile(
        m_document, n_file, "ClassXMLSerializerOld", "loadFromFile(QFile &n_file)");
    // firstChildElement() passes over an XML declaration or a comment ahead of the root. A
    // document without an element gives a null element here, and every section then reads as
    // empty.
    QDomElement root = m_document.firstChildElement();
    setXMLObject(root);
}

void ClassXMLSerializerOld::loadFromString(const QString &n_string)
{
    XmlDocumentReader::parse(
        m_document, n_string, "ClassXMLSerializerOld", "loadFromString(const QString &n_string)");
    QDomElement root = m_document.firstChildElement();
    setXMLObject(root);
}

void ClassXMLSerializerOld::saveToFile(QFile &) const
{
    qCWarning(lcFiles) << "ClassXMLSerializerOld, method saveToFile - нет реализации";
}

QString ClassXMLSerializerOld::saveToString() const
{
    qCWarning(lcFiles) << "ClassXMLSerializerOld, method saveToString - нет реализации";
    return QString();
}

QSharedPointer<ISerializerObject> ClassXMLSerializerOld::getParameterPrototype() const
{
    return QSharedPointer<ObjectXMLSerializer>::create(TAG_NAME_PARAMETER, m_document);
}

QSharedPointer<ISerializerObject> ClassXMLSerializerOld::getRulePrototype() const
{
    // Rules and constraints need this kind of container because the relation names are set on it.
    // It still fits the hashes of ObjectXMLSerializer pointers that parameters use.
    return QSharedPointer<ObjectXmlSerializerOld>::create(TAG_NAME_RULE, m_document);
}

QSharedPointer<ISerializerObject> ClassXMLSerializerOld::getConstraintPrototype() const
{
    return QSharedPointer<ObjectXmlSerializerOld>::create(TAG_NAME_CONSTRAINT, m_document);
}

QSharedPointer<ISerializerClass> ClassXMLSerializerOld::getClassPrototype() const
{
    return QSharedPointer<ClassXMLSerializerOld>::create(
        ISerializerObject::ATTRIBUTE_NAME_ID, m_document);
}

// Touches the all hash only, so these objects count as visible here without being owned. An id
// that is already present gets the later object; addAllRules() and addAllConstraints() behave the
// same way.
void ClassXMLSerializerOld::addAllParameters(
    const QList<QSharedPointer<ISerializerObject>> &n_parameters)
{
    for (const QSharedPointer<ISerializerObject> &item : n_parameters) {
        m_allParameters.insert(idOf(item),
            castItem<ObjectXMLSerializer>(item,
                "addAllParameters(const "
                "QList<QSharedPointer<ISerializerObject> > "
                "&n_parameters)"));
    }
}

void ClassXMLSerializerOld::addAllRules(const QList<QSharedPointer<ISerializerObject>> &n_rules)
{
    for (const QSharedPointer<ISerializerObject> &item : n_rules) {
        m_allRules.insert(idOf(item),
            castItem<ObjectXMLSerializer>(item,
                "addAllRules(const QList<QSharedPointer<ISerializerObject> "
                "> &n_rules)"));
    }
}

void ClassXMLSerializerOld::addAllConstraints(
    const QList<QSharedPointer<ISerializerObject>> &n_constraints)
{
    for (const QSharedPointer<ISerializerObject> &item : n_constraints) {
        m_allConstraints.insert(idOf(item),
            castItem<ObjectXMLSerializer>(item,
                "addAllConstraints(const "
                "QList<QSharedPointer<ISerializerObject> > "
                "&n_constraints)"));
    }
}

void ClassXMLSerializerOld::addAllClasses(const QList<QSharedPointer<ISerializerClass>> &n_classes)
{
    for (const QSharedPointer<ISerializerClass> &item : n_classes) {
        m_allClasses.insert(idOf(item),
            castItem<ClassXMLSerializerOld>(item,
                "addAllClasses(const "
                "QList<QSharedPointer<ISerializerClass> > &n_classes)"));
    }
}

QList<QSharedPointer<ISerializerObject>> ClassXMLSerializerOld::getAllParameters() const
{
    return objectList(m_allParameters);
}

QList<QSharedPointer<ISerializerObject>> ClassXMLSerializerOld::getAllRules() const
{
    return objectList(m_allRules);
}

QList<QSharedPointer<ISerializerObject>> ClassXMLSerializerOld::getAllConstraints() const
{
    return objectList(m_allConstraints);
}

QList<QSharedPointer<ISerializerClass>> ClassXMLSerializerOld::getAllClasses() const
{
    return classList(m_allClasses);
}

QDomElement ClassXMLSerializerOld::getXMLObject() const
{
    qCWarning(lcFiles) << "ClassXMLSerializerOld, method getXMLObject - нет реализации";
    return QDomElement();
}

void ClassXMLSerializerOld::setXMLObject(QDomElement &n_rootElement)
{
    // The new root is stored and the old index dropped before building, because index() would
    // otherwise go on answering from the sections of the previous root.
    m_rootElement = n_rootElement;
    m_index.reset();
    buildTree(QStringList());
    // Runs from the starting class alone, since children are built through buildTree() directly.
    // Called for a child, it would report every rule that belongs elsewhere in the tree.
    warnUnplaced();
}

// Replaces the earlier set, and with a repeated id the last relation wins. buildTree() hands the
// hash to each child, so setting it on the class that gets loaded covers the whole tree.
void ClassXMLSerializerOld::setRelations(
    const QList<QSharedPointer<ISerializerObject>> &n_relations)
{
    m_relations.clear();
    for (const QSharedPointer<ISerializerObject> &relation : n_relations) {
        m_relations.insert(idOf(relation), relation);
    }
}

// Searches below n_element, which is not tested itself, going down before going sideways. The
// first match in document order wins at any depth, so a nested tag is found before a later sibling
// of its ancestor. With no match, or a null n_element, the result is a null element.
QDomElement ClassXMLSerializerOld::getNodesByTagsNames(
    const QDomElement &n_element, const QString &n_tagName)
{
    // Walked without recursion: a hostile document must not decide the depth of our stack.
    QDomNode node = n_element.firstChild();
    while (!node.isNull()) {
        if (node.isElement() && node.toElement().tagName() == n_tagName) {
            return node.toElement();
        }
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        // Climbs until an ancestor has a next sibling. Arriving at n_element means its subtree is
        // used up, and this has to be checked before its own sibling is asked for, or the walk
        // would run on into nodes outside the subtree.
        while (node.nextSibling().isNull()) {
            node = node.parentNode();
            if (node.isNull() || node == n_element) {
                return QDomElement();
            }
        }
        node = node.nextSibling();
    }
    return QDomElement();
}

QVector<QDomElement> ClassXMLSerializerOld::sectionEntries(const QString &n_sectionTag) const
{
    QVector<QDomElement> entries;
    // An absent section gives a null element without children, and so an empty result. The search
    // starts from the root at every call, so code that needs entries repeatedly should go through
    // index().
    const QDomElement section = getNodesByTagsNames(m_rootElement, n_sectionTag);
    for (QDomNode node = section.firstChild(); !node.isNull(); node = node.nextSibling()) {
        entries.append(node.toElement());
    }
    return entries;
}

// Built on first use from m_rootElement. The reference points into the object held by m_index, so
// it must not be kept across a call to setXMLObject(), which lets go of that object.
const ClassXMLSerializerOld::SectionIndex &ClassXMLSerializerOld::index()
{
    if (m_index) {
        return *m_index;
    }
    QSharedPointer<SectionIndex> built = QSharedPointer<SectionIndex>::create();
    const QString idName = ISerializerObject::ATTRIBUTE_NAME_ID;

    // A class is built from its first entry, so further entries of one id under the same
    // level would only build the same subtree again (and again below each copy: a small file
    // could take exponential time). One id under two levels has no place in a tree.
    QHash<QString, QString> levelOfClass;
    for (const QDomElement &entry : sectionEntries(TAG_NAME_CLASSES)) {
        // Taken before append(), so it is the place the entry is about to get. For the classes 0,
        // then 5 and 6 under 0, then 5 under 0 again, the positions run from 0 to 3; level 0 lists
        // 1 and 2, and position 3 is stored but linked from nowhere.
        const int position = built->classes.size();
        built->classes.append(entry);
        const QString classId = entry.attribute(idName);
        const QString level = entry.attribute(ATTRIBUTE_NAME_CLASS_LEVEL_UID);
        const auto known = levelOfClass.constFind(classId);
        if (known != levelOfClass.constEnd()) {
            if (known.value() != level) {
                throw InconsistencyDataExceptionSelko("ClassXMLSerializerOld",
                    SET_XML_OBJECT_METHOD, QSharedPointer<ExceptionSelko>());
            }
            continue;
        }
        levelOfClass.insert(classId, level);
        built->firstClassById.insert(classId, position);
        built->classesByLevel[level].append(position);
    }

    // All entries of one parameter id are linked, in document order, whereas for classes only the
    // first one is.
    for (const QDomElement &entry : sectionEntries(TAG_NAME_PARAMETERS)) {
        built->parametersById[entry.attribute(idName)].append(built->parameters.size());
        built->parameters.append(entry);
    }

    for (const QDomElement &entry : sectionEntries(TAG_NAME_RULES)) {
        // Inputs come before results, so the first input decides where the rule is filed: initId
        // P1,P2 with resultId P3 gives P1, P2, P3, filed under P1. split() returns at least one
        // part even when the attribute is absent, so first() has an element to return.
        const QStringList ids = entry.attribute(ATTRIBUTE_NAME_RULE_INIT_ID).split(',')
            + entry.attribute(ATTRIBUTE_NAME_RULE_RESULT_ID).split(',');
        built->rulesByFirstParameter[ids.first()].append(built->rules.size());
        built->rules.append({ entry, entry.attribute(idName), ids });
    }

    for (const QDomElement &entry : sectionEntries(TAG_NAME_CONSTRAINTS)) {
        // Only initId ties a constraint to parameters; a resultId on the entry plays no part in
        // placing it.
        const QStringList ids = entry.attribute(ATTRIBUTE_NAME_RULE_INIT_ID).split(',');
        built->constraintsByFirstParameter[ids.first()].append(built->constraints.size());
        built->constraints.append({ entry, entry.attribute(idName), ids });
    }
    // Stored only when complete. If conflicting levels throw above, m_index stays null and a
    // half-filled index cannot be picked up by a later call.
    m_index = built;
    return *m_index;
}

QVector<int> ClassXMLSerializerOld::candidates(
    const QHash<QString, QVector<int>> &n_byFirstParameter, const ObjectsHash &n_parameters)
{
    // Only entries whose first parameter the class sees can be taken by it; they are visited
    // in document order, as a walk of the whole section would visit them.
    QVector<int> found;
    // value() gives an empty vector for a parameter that comes first in no entry, so such a
    // parameter adds nothing.
    for (auto it = n_parameters.constBegin(); it != n_parameters.constEnd(); ++it) {
        found += n_byFirstParameter.value(it.key());
    }
    // Hash iteration has no fixed order, so sorting restores the document order. If P4 is visited
    // first with position 1 and then P1 with positions 0 and 3, the list 1, 0, 3 becomes 0, 1, 3.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The order of steps is fixed: own fields and listed parameters, then children, then leftover
// parameters in the root class, and last rules and constraints, which are tested against all
// parameters gathered so far. Take class 1 with P1 and class 2 with P2, both under class 0. A rule
// over P1 alone goes to class 1, while a rule over P1 and P2 fails in both children and is taken
// by class 0.
void ClassXMLSerializerOld::buildTree(const QStringList &n_ancestorIds)
{
    const QString classId = getFieldValue(ISerializerObject::ATTRIBUTE_NAME_ID).toString();
    // A levelUID chain that comes back to one of its own classes would rebuild the same
    // subtree forever, and one deeper than a class tree may be is refused before it is rebuilt:
    // such a document is damaged, not merely unusual.
    if (n_ancestorIds.contains(classId) || n_ancestorIds.size() > SelkoClass::MAX_CLASS_DEPTH) {
        // The list holds the ids above this class, so it is empty for the starting class. With a
        // limit of 3, a class with three ancestors is accepted and one with four ends here. If 0
        // lies under 5 and 5 under 0, the second visit to 0 finds the ancestors 0 and 5 and ends
        // here too.
        throw InconsistencyDataExceptionSelko(
            "ClassXMLSerializerOld", SET_XML_OBJECT_METHOD, QSharedPointer<ExceptionSelko>());
    }
    const SectionIndex &sections = index();
    // A class without an entry of its own is accepted: it keeps the id from the constructor and
    // can still have children, for example when class 0 appears only as a levelUID.
    const int ownPosition = sections.firstClassById.value(classId, -1);
    if (ownPosition >= 0) {
        QDomElement entry = sections.classes.at(ownPosition);
        m_classFields->setXMLObject(entry);
        addChildsParameters(entry.attribute(ATTRIBUTE_NAME_CLASS_CHILDS).split(';'));
    }

    // Each class extends its own copy of the path, so siblings do not appear among one another's
    // ancestors.
    const QStringList childAncestors = QStringList(n_ancestorIds) << classId;
    QList<QSharedPointer<ISerializerClass>> children;
    for (const int position : sections.classesByLevel.value(classId)) {
        const QDomElement entry = sections.classes.at(position);
        QSharedPointer<ClassXMLSerializerOld> child = QSharedPointer<ClassXMLSerializerOld>::create(
            entry.attribute(ISerializerObject::ATTRIBUTE_NAME_ID), m_document);
        // All three must be set before buildTree(): the relations serve the child's rules and
        // constraints, and the root element with the index lets it use the sections already read.
        child->m_relations = m_relations;
        child->m_rootElement = m_rootElement;
        child->m_index = m_index;
        child->buildTree(childAncestors);
        children.append(child);
    }
    // Has to precede the steps below, which treat whatever is already in the all hashes as taken
    // by a descendant.
    addOwnClasses(children);

    // Leftover parameters must be in place before rules are read, or a rule that uses one of them
    // would find no class that knows all its parameters.
    if (classId == ROOT_ID) {
        readRootParameters();
    }
    readInternalRules();
    readInternalConstraints();
}

// Logs instead of throwing, so a document with such entries still loads. An entry is left over
// when no class saw all its parameters, for example when it names an id that the parameters
// section does not contain.
void ClassXMLSerializerOld::warnUnplaced()
{
    for (const SectionIndex::LinkedEntry &entry : index().rules) {
        if (!m_allRules.contains(entry.id)) {
            qCWarning(lcFiles) << "Правило старого формата не размещено ни в одном классе:"
                               << entry.id;
        }
    }
    for (const SectionIndex::LinkedEntry &entry : index().constraints) {
        if (!m_allConstraints.contains(entry.id)) {
            qCWarning(lcFiles) << "Ограничение старого формата не размещено ни в одном классе:"
                               << entry.id;
        }
    }
}

// Relies on m_allParameters already covering this class and its descendants, so that only
// unclaimed entries are added. Run before the children were added, it would make the root class an
// owner of their parameters as well.
void ClassXMLSerializerOld::readRootParameters()
{
    for (const QDomElement &entry : index().parameters) {
        if (!m_allParameters.contains(entry.attribute(ISerializerObject::ATTRIBUTE_NAME_ID))) {
            addChildParameter(entry);
        }
    }
}

void ClassXMLSerializerOld::readInternalRules()
{
    const SectionIndex &sections = index();
    // The candidates are preselected by first parameter only, so the remaining ids still have to
    // be checked. An id already in m_allRules was taken by a descendant or by an earlier entry,
    // and skipping it keeps a child's rule from being owned by the parent too.
    for (const int position : candidates(sections.rulesByFirstParameter, m_allParameters)) {
        const SectionIndex::LinkedEntry &entry = sections.rules.at(position);
        if (allKnown(entry.parameterIds, m_allParameters) && !m_allRules.contains(entry.id)) {
            addChildRule(entry.element);
        }
    }
}

void ClassXMLSerializerOld::readInternalConstraints()
{
    // Placed as rules are, by every parameter the class sees: a constraint over parameters of
    // two sibling classes then lands in their common ancestor instead of being lost.
    const SectionIndex &sections = index();
    for (const int position : candidates(sections.constraintsByFirstParameter, m_allParameters)) {
        const SectionIndex::LinkedEntry &entry = sections.constraints.at(position);
        if (allKnown(entry.parameterIds, m_allParameters) && !m_allConstraints.contains(entry.id)) {
            addChildConstraint(entry.element);
        }
    }
}

void ClassXMLSerializerOld::addChildParameter(const QDomElement &n_entry)
{
    QSharedPointer<ObjectXMLSerializer> parameter
        = QSharedPointer<ObjectXMLSerializer>::create(TAG_NAME_PARAMETER, m_document);
    // setXMLObject() takes a non-const reference, hence the local copy. A copied QDomElement still
    // refers to the same node of the document.
    QDomElement entry = n_entry;
    parameter->setXMLObject(entry);
    m_ownParameters.insert(idOf(parameter), parameter);
    m_allParameters.insert(idOf(parameter), parameter);
}

// An id without an entry adds nothing and raises no error. With several entries of one id, each is
// read in document order.
void ClassXMLSerializerOld::addChildParameter(const QString &n_id)
{
    const SectionIndex &sections = index();
    for (const int position : sections.parametersById.value(n_id)) {
        addChildParameter(sections.parameters.at(position));
    }
}

// From P1;R2;P3 the ids P1 and P3 are followed. The capital letter may stand anywhere in the id,
// not just at its start.
void ClassXMLSerializerOld::addChildsParameters(const QStringList &n_ids)
{
    for (const QString &id : n_ids) {
        if (id.contains('P')) {
            addChildParameter(id);
        }
    }
}

// The entry names its relation by id, which is looked up among those given to setRelations(). An
// unknown id and a relation that is not an ObjectXmlSerializerOld both give null and raise the
// same exception. Nothing in the tree building catches it, so the whole load stops.
QSharedPointer<ObjectXmlSerializerOld> ClassXMLSerializerOld::relationEntryFor(
    const QDomElement &n_entry, const QString &n_methodName) const
{
    const QString relationId
        = n_entry.attribute(RuleVertexPtrConnData::ATTRIBUTE_RULE_NAME_RELATION);
    const QSharedPointer<ISerializerObject> relation = m_relations.value(relationId);
    QSharedPointer<ObjectXmlSerializerOld> legacyRelation
        = qSharedPointerDynamicCast<ObjectXmlSerializerOld>(relation);
    if (!legacyRelation) {
        throw NoElementExceptionSelko(
            relationId, "ClassXMLSerializerOld", n_methodName, QSharedPointer<ExceptionSelko>());
    }
    return legacyRelation;
}

// The relation is looked up first, so no container is made for an entry whose relation is unknown.
// The input and output names come from the fields of the relation, not from the rule entry.
QSharedPointer<ObjectXmlSerializerOld> ClassXMLSerializerOld::makeRuleContainer(
    const QDomElement &n_entry) const
{
    const QSharedPointer<ObjectXmlSerializerOld> relation
        = relationEntryFor(n_entry, "addChildRule(const QDomElement &n_entry)");
    QSharedPointer<ObjectXmlSerializerOld> rule
        = QSharedPointer<ObjectXmlSerializerOld>::create(TAG_NAME_RULE, m_document);
    QDomElement entry = n_entry;
    rule->setXMLObject(entry);
    rule->setInputRelationNames(
        relation->getFieldValue(RelationModel::ATTRIBUTE_RELATION_NAME_IN_OBJECT).toString());
    rule->setOutputRelationNames(
        relation->getFieldValue(RelationModel::ATTRIBUTE_RELATION_NAME_OUT_OBJECT).toString());
    return rule;
}

// Follows makeRuleContainer() but sets input names only, in line with constraints being linked
// through initId alone.
QSharedPointer<ObjectXmlSerializerOld> ClassXMLSerializerOld::makeConstraintContainer(
    const QDomElement &n_entry) const
{
    const QSharedPointer<ObjectXmlSerializerOld> relation
        = relationEntryFor(n_entry, "addChildConstraint(const QDomElement &n_entry)");
    QSharedPointer<ObjectXmlSerializerOld> constraint
        = QSharedPointer<ObjectXmlSerializerOld>::create(TAG_NAME_CONSTRAINT, m_document);
    QDomElement entry = n_entry;
    constraint->setXMLObject(entry);
    constraint->setInputRelationNames(
        relation->getFieldValue(RelationModel::ATTRIBUTE_RELATION_NAME_IN_OBJECT).toString());
    return constraint;
}

// The container is made before either hash is touched, so an unknown relation leaves both
// unchanged. Ancestors do not learn of the rule here; they receive it when this class is passed to
// addOwnClasses().
void ClassXMLSerializerOld::addChildRule(const QDomElement &n_entry)
{
    const QSharedPointer<ObjectXmlSerializerOld> rule = makeRuleContainer(n_entry);
    m_ownRules.insert(idOf(rule), rule);
    m_allRules.insert(idOf(rule), rule);
}

// Searches the section itself instead of the index, and adds the rule without checking that this
// class sees its parameters, unlike readInternalRules().
void ClassXMLSerializerOld::addChildRule(const QString &n_id)
{
    for (const QDomElement &entry : sectionEntries(TAG_NAME_RULES)) {
        if (entry.attribute(ISerializerObject::ATTRIBUTE_NAME_ID) == n_id) {
            addChildRule(entry);
        }
    }
}

// Ids without a capital R are passed over, so one mixed list can be given to this method,
// addChildsParameters() and addChildsConstraints() in turn.
void ClassXMLSerializerOld::addChildsRules(const QStringList &n_ids)
{
    for (const QString &id : n_ids) {
        if (id.contains('R')) {
            addChildRule(id);
        }
    }
}

void ClassXMLSerializerOld::addChildConstraint(const QDomElement &n_entry)
{
    const QSharedPointer<ObjectXmlSerializerOld> constraint = makeConstraintContainer(n_entry);
    m_ownConstraints.insert(idOf(constraint), constraint);
    m_allConstraints.insert(idOf(constraint), constraint);
}

// Each entry with this id is added, and an id that matches no entry is ignored.
void ClassXMLSerializerOld::addChildConstraint(const QString &n_id)
{
    for (const QDomElement &entry : sectionEntries(TAG_NAME_CONSTRAINTS)) {
        if (entry.attribute(ISerializerObject::ATTRIBUTE_NAME_ID) == n_id) {
            addChildConstraint(entry);
        }
    }
}

// Here the capital O marks the ids to follow.
void ClassXMLSerializerOld::addChildsConstraints(const QStringList &n_ids)
{
    for (const QString &id : n_ids) {
        if (id.contains('O')) {
            addChildConstraint(id);
        }
    }
}

// Makes this class the owner of every rule entry, whatever its parameters and even if a descendant
// already has it. An unknown relation throws and leaves the entries before it added.
void ClassXMLSerializerOld::readRootRules()
{
    for (const QDomElement &entry : sectionEntries(TAG_NAME_RULES)) {
        addChildRule(entry);
    }
}

// Takes the entire section as readRootRules() does, without the test for visible parameters made
// in readInternalConstraints().
void ClassXMLSerializerOld::readRootConstraint()
{
    for (const QDomElement &entry : sectionEntries(TAG_NAME_CONSTRAINTS)) {
        addChildConstraint(entry);
    }
}
