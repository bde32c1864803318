/*
 * Declares the manager that holds the loaded models and remembers the active one. Both loading
 * methods go through readModel and then adoptModel, while the saving methods come in a full
 * version and, with extra arguments, a partial one.
 */
#ifndef MODELMANAGER_H
#define MODELMANAGER_H

#include "ModelPartialXMLSerializer.h"
#include "SelkoModel.h"

#include <QDomDocument>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The open models and the active one; reads models from files and texts with the reader their
// document calls for, and writes them in the current format.
class ModelManager
{
public:
    ModelManager();

    SelkoModel::SelkoModelSharedPtr getActiveModel() const;
    QSet<SelkoModel::SelkoModelSharedPtr> getAllModels() const;

    void addModel(SelkoModel::SelkoModelSharedPtr n_modelPtr);
    void setActiveModel(SelkoModel::SelkoModelSharedPtr n_modelPtr);
    // Searches the set by id and throws if no model has it.
    void setActiveModel(const QString &n_modelId);
    void deleteModel(SelkoModel::SelkoModelSharedPtr n_modelPtr);
    void deleteModel(const QString &n_modelId);

    void loadModel(QFile &n_modelFile);
    void loadModel(const QString &n_modelStr);

    void saveModelInFile(SelkoModel::SelkoModelSharedPtr n_modelPtr, QFile &n_modelFile) const;
    void saveActiveModelInFile(QFile &n_modelFile) const;
    QString saveModelInStr(SelkoModel::SelkoModelSharedPtr n_modelPtr) const;
    QString saveActiveModelInStr() const;
    QStringList saveAllModelsInStr() const;

    void saveModelInFile(SelkoModel::SelkoModelSharedPtr n_modelPtr, QFile &n_modelFile,
        QList<ModelPartialXMLSerializer::serializerParts> n_saveFlags, bool n_useHierarchy) const;
    void saveActiveModelInFile(QFile &n_modelFile,
        QList<ModelPartialXMLSerializer::serializerParts> n_saveFlags, bool n_useHierarchy) const;

private:
    // Returns a model that is not yet in the set, so a failed read changes nothing here.
    SelkoModel::SelkoModelSharedPtr readModel(
        QDomDocument &n_document, const QString &n_methodName) const;
    void adoptModel(SelkoModel::SelkoModelSharedPtr n_modelPtr);

    // Null until a model is loaded or made active; the methods that save the active model throw
    // while it is null.
    SelkoModel::SelkoModelSharedPtr m_activeModel;
    QSet<SelkoModel::SelkoModelSharedPtr> m_models;
};

#endif // MODELMANAGER_H
