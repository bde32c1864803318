/*
 * Keeps the set of open models together with the active one, and moves models between that set and
 * XML. Loading parses a file or text into a DOM document, lets readModel pick the serializer that
 * accepts the format, and hands the finished model to adoptModel, which adds and activates it.
 * Saving goes the other way: the model writes itself into a serializer, which then produces the
 * file or the string. Null pointers, unknown models and unsupported formats are reported by
 * exceptions that carry the class and method name.
 */
#include "ModelManager.h"

#include "ModelXMLSerializer.h"
#include "ModelXMLSerializerOld.h"
#include "NoElementExceptionSelko.h"
#include "NotSupportedXmlFormat.h"
#include "PointerIsNull.h"
#include "XmlDocumentReader.h"

namespace {

// Passed down to the reader and to readModel, so that an exception from the shared code names the
// overload that was called.
const char LOAD_FILE_METHOD[] = "loadModel(QFile &n_modelFile)";
const char LOAD_STRING_METHOD[] = "loadModel(const QString &n_modelStr)";

} // namespace

ModelManager::ModelManager() = default;

SelkoModel::SelkoModelSharedPtr ModelManager::getActiveModel() const
{
    return m_activeModel;
}

QSet<SelkoModel::SelkoModelSharedPtr> ModelManager::getAllModels() const
{
    return m_models;
}

void ModelManager::addModel(SelkoModel::SelkoModelSharedPtr n_modelPtr)
{
    if (!n_modelPtr) {
        throw PointerIsNull("ModelManager", "addModel(SelkoModel::SelkoModelSharedPtr n_modelPtr)",
            QSharedPointer<ExceptionSelko>());
    }
    // The set compares pointers, so adding the same object again changes nothing.
    m_models.insert(n_modelPtr);
}

void ModelManager::setActiveModel(SelkoModel::SelkoModelSharedPtr n_modelPtr)
{
    const QString method = "setActiveModel(SelkoModel::SelkoModelSharedPtr n_modelPtr)";
    if (!n_modelPtr) {
        throw PointerIsNull("ModelManager", method, QSharedPointer<ExceptionSelko>());
    }
    // Only a model that was added before can become active; the test is by object, not by id.
    if (!m_models.contains(n_modelPtr)) {
        throw NoElementExceptionSelko(
            n_modelPtr->getId(), "ModelManager", method, QSharedPointer<ExceptionSelko>());
    }
    m_activeModel = n_modelPtr;
}

void ModelManager::setActiveModel(const QString &n_modelId)
{
    const QSet<SelkoModel::SelkoModelSharedPtr> models = m_models;
    for (const SelkoModel::SelkoModelSharedPtr &model : models) {
        if (model && model->getId() == n_modelId) {
            m_activeModel = model;
            return;
        }
    }
    // Reached when the loop found no match; the active model is then still the previous one.
    throw NoElementExceptionSelko(n_modelId, "ModelManager", "setActiveModel(QString n_modelId)",
        QSharedPointer<ExceptionSelko>());
}

void ModelManager::deleteModel(SelkoModel::SelkoModelSharedPtr n_modelPtr)
{
    const QString method = "deleteModel(SelkoModel::SelkoModelSharedPtr n_modelPtr)";
    if (!n_modelPtr) {
        throw PointerIsNull("ModelManager", method, QSharedPointer<ExceptionSelko>());
    }
    if (!m_models.contains(n_modelPtr)) {
        throw NoElementExceptionSelko(
            n_modelPtr->getId(), "ModelManager", method, QSharedPointer<ExceptionSelko>());
    }
    m_models.remove(n_modelPtr);
}

void ModelManager::deleteModel(const QString &n_modelId)
{
    const QString method = "deleteModel(const QString &n_modelId)";
    // The loop runs over a copy that shares its data with m_models until remove() detaches the
    // member. The reference held in the loop therefore stays valid while its entry is removed.
    const QSet<SelkoModel::SelkoModelSharedPtr> models = m_models;
    for (const SelkoModel::SelkoModelSharedPtr &model : models) {
        if (!model) {
            throw PointerIsNull("ModelManager", method, QSharedPointer<ExceptionSelko>());
        }
        if (model->getId() == n_modelId) {
            m_models.remove(model);
            return;
        }
    }
    throw NoElementExceptionSelko(
        n_modelId, "ModelManager", method, QSharedPointer<ExceptionSelko>());
}

void ModelManager::loadModel(QFile &n_modelFile)
{
    QDomDocument document;
    XmlDocumentReader::readFile(document, n_modelFile, "ModelManager", LOAD_FILE_METHOD);
    // The model is read completely before adoptModel runs, so a parse error or an unsupported
    // format leaves the set and the active model as they were.
    adoptModel(readModel(document, LOAD_FILE_METHOD));
}

void ModelManager::loadModel(const QString &n_modelStr)
{
    QDomDocument document;
    XmlDocumentReader::parse(document, n_modelStr, "ModelManager", LOAD_STRING_METHOD);
    adoptModel(readModel(document, LOAD_STRING_METHOD));
}

SelkoModel::SelkoModelSharedPtr ModelManager::readModel(
    QDomDocument &n_document, const QString &n_methodName) const
{
    // The model is local until the caller adopts it; an exception below simply drops it.
    SelkoModel::SelkoModelSharedPtr model = QSharedPointer<SelkoModel>::create();
    ModelXMLSerializer currentReader;
    // The current format is asked first, and the reader for the old one is built only if the
    // current one refuses. The document is loaded into the reader before the model reads from it.
    if (currentReader.isFormatSupport(n_document)) {
        currentReader.loadFromDomDocument(n_document);
        model->load(currentReader);
        return model;
    }
    ModelXMLSerializerOld legacyReader;
    if (legacyReader.isFormatSupport(n_document)) {
        legacyReader.loadFromDomDocument(n_document);
        model->load(legacyReader);
        return model;
    }
    // n_methodName is the public method that was called, as this helper serves both loadModel
    // versions.
    throw NotSupportedXmlFormat("ModelManager", n_methodName, QSharedPointer<ExceptionSelko>());
}

void ModelManager::adoptModel(SelkoModel::SelkoModelSharedPtr n_modelPtr)
{
    // Goes first because it throws on null, in which case the active model is not replaced.
    addModel(n_modelPtr);
    m_activeModel = n_modelPtr;
}

void ModelManager::saveModelInFile(
    SelkoModel::SelkoModelSharedPtr n_modelPtr, QFile &n_modelFile) const
{
    if (!n_modelPtr) {
        throw PointerIsNull("ModelManager",
            "saveModelInFile(SelkoModel::SelkoModelSharedPtr n_modelPtr, QFile& "
            "n_modelFile) const",
            QSharedPointer<ExceptionSelko>());
    }
    ModelXMLSerializer writer;
    // Two steps: the model fills the serializer, then the serializer writes the file. If the model
    // refuses to be saved, the exception comes before the file is handed over.
    n_modelPtr->save(writer);
    writer.saveToFile(n_modelFile);
}

void ModelManager::saveActiveModelInFile(QFile &n_modelFile) const
{
    // Tested here although saveModelInFile tests too, so that the exception names the method the
    // caller used.
    if (!m_activeModel) {
        throw PointerIsNull("ModelManager", "saveActiveModelInFile(QFile &n_modelFile)",
            QSharedPointer<ExceptionSelko>());
    }
    saveModelInFile(m_activeModel, n_modelFile);
}

QString ModelManager::saveModelInStr(SelkoModel::SelkoModelSharedPtr n_modelPtr) const
{
    if (!n_modelPtr) {
        throw PointerIsNull("ModelManager",
            "saveModelInStr(SelkoModel::SelkoModelSharedPtr n_modelPtr)",
            QSharedPointer<ExceptionSelko>());
    }
    ModelXMLSerializer writer;
    n_modelPtr->save(writer);
    return writer.saveToString();
}

QString ModelManager::saveActiveModelInStr() const
{
    if (!m_activeModel) {
        throw PointerIsNull(
            "ModelManager", "saveActiveModelInStr()", QSharedPointer<ExceptionSelko>());
    }
    return saveModelInStr(m_activeModel);
}

QStringList ModelManager::saveAllModelsInStr() const
{
    QStringList texts;
    // The texts come in the iteration order of the set, which is no fixed order. No models give an
    // empty list, and an exception from one model ends the whole call.
    for (const SelkoModel::SelkoModelSharedPtr &model : m_models) {
        texts.append(saveModelInStr(model));
    }
    return texts;
}

void ModelManager::saveModelInFile(SelkoModel::SelkoModelSharedPtr n_modelPtr, QFile &n_modelFile,
    QList<ModelPartialXMLSerializer::serializerParts> n_saveFlags, bool n_useHierarchy) const
{
    if (!n_modelPtr) {
        throw PointerIsNull("ModelManager",
            "saveModelInFile(SelkoModel::SelkoModelSharedPtr n_modelPtr, QFile& "
            "n_modelFile, QList<ModelPartialXMLSerializer::serializerParts> "
            "n_saveFlags, bool n_useHierarchy)",
            QSharedPointer<ExceptionSelko>());
    }
    ModelPartialXMLSerializer writer;
    // The flags and the hierarchy switch must be set before save(), since the model writes into
    // the serializer during that call.
    writer.setSaveFlags(n_saveFlags);
    writer.useHierarchy(n_useHierarchy);
    n_modelPtr->save(writer);
    writer.saveToFile(n_modelFile);
}

void ModelManager::saveActiveModelInFile(QFile &n_modelFile,
    QList<ModelPartialXMLSerializer::serializerParts> n_saveFlags, bool n_useHierarchy) const
{
    if (!m_activeModel) {
        throw PointerIsNull("ModelManager",
            "saveActiveModelInFile(QFile &n_modelFile, "
            "QList<ModelPartialXMLSerializer::serializerParts> n_saveFlags, bool "
            "n_useHierarchy)",
            QSharedPointer<ExceptionSelko>());
    }
    // The two extra arguments select the partial version of saveModelInFile.
    saveModelInFile(m_activeModel, n_modelFile, n_saveFlags, n_useHierarchy);
}
