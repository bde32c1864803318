#include "ControllerActionProject.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "ExceptionSelko.h"
#include "FileCantOpenExceptionSelko.h"
#include "IDEDirector.h"
#include "LunorLogging.h"
#include "MessageBoxText.h"
#include "ModelIntegrity.h"
#include "ModelManager.h"
#include "RelationsStorage.h"
#include "SelkoClass.h"
#include "SelkoModel.h"
#include "UserMessageBox.h"
#include "fileSystem.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {

// Offset of the text telling that the model's file cannot be written, in the error texts.
const int CANNOT_WRITE_HERE_OFFSET = 21;

ControllerActionProject::FileAsker &openFileAsker()
{
    static ControllerActionProject::FileAsker asker;
    return asker;
}

ControllerActionProject::FileAsker &saveFileAsker()
{
    static ControllerActionProject::FileAsker asker;
    return asker;
}

QString askOpenFileName(
    const QString &n_caption, const QString &n_directory, const QString &n_filter)
{
    if (openFileAsker())
        return openFileAsker()(n_caption, n_directory, n_filter);
    return QFileDialog::getOpenFileName(nullptr, n_caption, n_directory, n_filter);
}

// A folder that does not exist would leave the dialog elsewhere with its name typed in as the
// file name.
QString desktopOrHome()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

QString askSaveFileName(
    const QString &n_caption, const QString &n_directory, const QString &n_filter)
{
    if (saveFileAsker())
        return saveFileAsker()(n_caption, n_directory, n_filter);
    static const fileSystem dialogs;
    return dialogs.showSaveFileDialog(nullptr, n_caption, n_directory, n_filter);
}

// What a model holds, for the project diagnostics.
QString elementCounts(const SelkoClass &n_root)
{
    return QStringLiteral("classes %1, parameters %2, relations %3, rules %4, constraints %5")
        .arg(n_root.getAllClassesCount() + 1)
        .arg(n_root.getParametersCount())
        .arg(n_root.getRelationsCount())
        .arg(n_root.getRulesCount())
        .arg(n_root.getConstraintsCount());
}

} // namespace

ControllerActionProject::ControllerActionProject(
    ModelManager *n_modelManager, IDEDirector *n_director)
    : m_modelManager(n_modelManager)
    , m_director(n_director)
{
}

void ControllerActionProject::setOpenFileAsker(FileAsker n_asker)
{
    openFileAsker() = std::move(n_asker);
}

void ControllerActionProject::setSaveFileAsker(FileAsker n_asker)
{
    saveFileAsker() = std::move(n_asker);
}

QString ControllerActionProject::interfaceText(int n_key)
{
    return InterfaceLanguage::Instance()->getTextById(n_key);
}

QString ControllerActionProject::errorTitle()
{
    ErrorDictionary *errors = ErrorDictionary::Instance();
    return errors->getTextById(errors->getSelkoIDEBeginKey() + 1);
}

QString ControllerActionProject::newModelId()
{
    return QUuid::createUuid().toString();
}

bool ControllerActionProject::CreateProject()
{
    if (!closeAllProject())
        return false;

    const SelkoModel::SelkoModelSharedPtr model = SelkoModel::SelkoModelSharedPtr::create();
    const QString rootClassId = newModelId();
    const QString modelId = newModelId();
    const QSharedPointer<RelationsStorage> storage = QSharedPointer<RelationsStorage>::create();
    const SelkoClass::SelkoClassPtr rootClass
        = SelkoClass::SelkoClassPtr::create(rootClassId, storage);

    const QString name
        = QStringLiteral("Model ") + QString::number(m_modelManager->getAllModels().size() + 1);
    model->setShortName(name);
    model->setDescription(name);
    model->setId(modelId);
    rootClass->setShortName(name);
    model->setRootClass(rootClass);

    m_modelManager->addModel(model);
    m_modelManager->setActiveModel(model->getId());
    m_createdModel = model.data();
    m_createdRootClass = rootClass.data();
    return true;
}

bool ControllerActionProject::OpenProject()
{
    const QString previousFile = m_modelFilePath;
    if (!closeAllProject())
        return false;

    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const QString directory
        = previousFile.isEmpty() ? desktopOrHome() : QFileInfo(previousFile).absolutePath();
    const QString fileName
        = askOpenFileName(interfaceText(texts->getFileDialogBeginKey() + m_openTitleOffset),
            directory, interfaceText(texts->getFileDialogBeginKey() + m_filterOffset));
    if (fileName.isEmpty())
        return false;

    try {
        QFile file(fileName);
        m_modelManager->loadModel(file);
        const QSet<SelkoModel::SelkoModelSharedPtr> models = m_modelManager->getAllModels();
        for (const SelkoModel::SelkoModelSharedPtr &model : models)
            m_modelManager->setActiveModel(model);
        m_modelFilePath = fileName;
        const SelkoModel::SelkoModelSharedPtr opened = m_modelManager->getActiveModel();
        if (opened && opened->getRootClass()) {
            debugLines(lcProject(),
                "opened " + fileName + " holding " + elementCounts(*opened->getRootClass()));
        }
        return true;
    } catch (const ExceptionSelko &error) {
        debugLines(lcProject(), error.toString(true));
        UserMessageBox::show(nullptr, QMessageBox::Critical, errorTitle(),
            interfaceText(texts->getBaseInterfaceBeginKey() + m_cannotOpenOffset), QMessageBox::Ok);
        return false;
    }
}

bool ControllerActionProject::SaveProject()
{
    return m_director && m_director->save() && writeToModelFile();
}

bool ControllerActionProject::SaveAllProject()
{
    return m_director && m_director->saveAll() != IDEDirector::SaveAllResult::REFUSED
        && writeToModelFile();
}

// A save that does not reach the file, refused by the model's check, cancelled or failed
// while writing, leaves the edited tabs marked as unsaved.
bool ControllerActionProject::writeToModelFile()
{
    nameCreatedModel();
    if (m_modelFilePath.isEmpty())
        return askAndWrite();
    writeActiveModel(m_modelFilePath);
    return true;
}

// A model the check refuses is refused before a file is asked for, as a save refuses it.
bool ControllerActionProject::SaveAsProject()
{
    if (m_modelManager->getAllModels().isEmpty())
        return false;
    if (m_director && !m_director->checkForSave())
        return false;
    return askAndWrite();
}

bool ControllerActionProject::askAndWrite()
{
    nameCreatedModel();

    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const QString fileName
        = askSaveFileName(interfaceText(texts->getFileDialogBeginKey() + m_saveTitleOffset),
            QString(), interfaceText(texts->getFileDialogBeginKey() + m_filterOffset));
    if (fileName.isEmpty())
        return false;
    nameCreatedModel();

    const SelkoModel::SelkoModelSharedPtr keptModel = m_modelManager->getActiveModel();
    const QSet<SelkoModel::SelkoModelSharedPtr> models = m_modelManager->getAllModels();
    for (const SelkoModel::SelkoModelSharedPtr &model : models) {
        m_modelManager->setActiveModel(model);
        writeActiveModel(fileName);
    }
    if (keptModel)
        m_modelManager->setActiveModel(keptModel);
    // The model moves to the new file only once it is written there.
    m_modelFilePath = fileName;
    return true;
}

void ControllerActionProject::writeActiveModel(const QString &n_fileName)
{
    QFile file(n_fileName);
    m_modelManager->saveActiveModelInFile(file);
    debugLines(lcProject(), "saved to " + n_fileName);
    if (m_director)
        m_director->modelWritten();
}

void ControllerActionProject::nameCreatedModel()
{
    if (!m_createdModel)
        return;
    m_createdModel->setShortName(m_createdRootClass->getShortName());
    if (m_createdModel->getId().isEmpty())
        m_createdModel->setId(newModelId());
}

bool ControllerActionProject::hasIntegrityErrors(SelkoClass *n_rootClass)
{
    if (!n_rootClass)
        return false;
    try {
        return n_rootClass->checkClassIntegrity().areAnyErrors();
    } catch (const ExceptionSelko &error) {
        // A model whose check fails cannot be saved either.
        debugLines(lcProject(), error.toString(true));
        return true;
    }
}

QMessageBox::StandardButton ControllerActionProject::askBeforeClose(
    bool n_hasErrors, const QString &n_name) const
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int mainKey = texts->getMainInterfaceBeginKey();
    const int baseKey = texts->getBaseInterfaceBeginKey();
    const QString text = interfaceText(mainKey + m_questionModelOffset) + QStringLiteral(" '")
        + MessageBoxText::quoted(n_name) + QStringLiteral("' ")
        + interfaceText(
            mainKey + (n_hasErrors ? m_questionHasErrorsOffset : m_questionNeverSavedOffset));

    // A model with errors cannot be saved: the question offers only to close it
    // unsaved.
    if (n_hasErrors) {
        return UserMessageBox::ask(nullptr, QMessageBox::Warning, QString(), text,
            QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel,
            { { QMessageBox::Discard, interfaceText(baseKey + m_yesOffset) },
                { QMessageBox::Cancel, interfaceText(baseKey + m_cancelOffset) } });
    }
    return UserMessageBox::ask(nullptr, QMessageBox::Question, QString(), text,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
        { { QMessageBox::Save, interfaceText(baseKey + m_yesOffset) },
            { QMessageBox::Discard, interfaceText(baseKey + m_noOffset) },
            { QMessageBox::Cancel, interfaceText(baseKey + m_cancelOffset) } });
}

void ControllerActionProject::tellCannotWriteHere(QWidget *n_parent)
{
    ErrorDictionary *errors = ErrorDictionary::Instance();
    UserMessageBox::show(n_parent, QMessageBox::Warning, errorTitle(),
        errors->getTextById(errors->getSelkoIDEBeginKey() + CANNOT_WRITE_HERE_OFFSET),
        QMessageBox::Ok);
}

// Every open editor tab is written into the model before the model goes to its file. A tab
// that refused its save means the save asked for did not happen: the model stays open with that
// tab, its edits and its message, while what the other tabs hold is written as Save all writes
// it. A file that cannot be written is answered as the save command answers it, with another
// place to write; until the model is written somewhere it stays open with its marks.
bool ControllerActionProject::saveBeforeClose()
{
    try {
        const IDEDirector::SaveAllResult tabs
            = m_director ? m_director->saveAll() : IDEDirector::SaveAllResult::REFUSED;
        if (tabs == IDEDirector::SaveAllResult::REFUSED)
            return false;
        // The model's own file, or the place just chosen for a new model: as Ctrl+S does,
        // the user is told and offered one other place, whose failure is reported as is.
        bool written = false;
        try {
            written = writeToModelFile();
        } catch (const FileCantOpenExceptionSelko &) {
            tellCannotWriteHere(nullptr);
            written = askAndWrite();
        }
        return written && tabs == IDEDirector::SaveAllResult::EVERY_TAB_SAVED;
    } catch (const ExceptionSelko &error) {
        UserMessageBox::showError(nullptr, errorTitle(), error);
        return false;
    }
}

bool ControllerActionProject::closeAllProject()
{
    const SelkoModel::SelkoModelSharedPtr activeModel = m_modelManager->getActiveModel();
    if (activeModel && !m_modelManager->getAllModels().isEmpty()) {
        SelkoClass *rootClass = activeModel->getRootClass().data();
        const bool hasErrors = hasIntegrityErrors(rootClass);
        const QString name = rootClass ? rootClass->getShortName() : activeModel->getShortName();
        switch (askBeforeClose(hasErrors, name)) {
        case QMessageBox::Save:
            if (hasErrors || !saveBeforeClose())
                return false;
            break;
        case QMessageBox::Discard:
            break;
        default:
            return false;
        }
    }

    m_modelFilePath.clear();
    m_createdModel = nullptr;
    m_createdRootClass = nullptr;
    const QSet<SelkoModel::SelkoModelSharedPtr> models = m_modelManager->getAllModels();
    for (const SelkoModel::SelkoModelSharedPtr &model : models)
        m_modelManager->deleteModel(model);
    if (m_director)
        m_director->clear();
    return true;
}
