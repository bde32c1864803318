#ifndef CONTROLLERACTIONPROJECT_H
#define CONTROLLERACTIONPROJECT_H

#include <QMessageBox>
#include <QString>

#include <functional>

class IDEDirector;
class ModelManager;
class QWidget;
class SelkoClass;
class SelkoModel;

// The project commands on model files: a new model, opening a file, saving the
// open model to its file or to a new one, and closing it after asking whether
// to save it. One model is open at a time.
class ControllerActionProject
{
public:
    // Asks for a file name (caption, start folder, name filter); an empty name
    // cancels.
    using FileAsker = std::function<QString(
        const QString &n_caption, const QString &n_directory, const QString &n_filter)>;

    ControllerActionProject(ModelManager *n_modelManager, IDEDirector *n_director);
    ControllerActionProject(const ControllerActionProject &) = delete;
    ControllerActionProject &operator=(const ControllerActionProject &) = delete;

    bool CreateProject();
    bool OpenProject();
    bool SaveProject();
    bool SaveAllProject();
    bool SaveAsProject();
    bool closeAllProject();

    // Replace the open and save dialogs; an empty asker brings the dialog back.
    static void setOpenFileAsker(FileAsker n_asker);
    static void setSaveFileAsker(FileAsker n_asker);

    // Tells the user that the model's file cannot be written where it is, before another place
    // is asked for.
    static void tellCannotWriteHere(QWidget *n_parent);

private:
    bool writeToModelFile();
    bool askAndWrite();
    void nameCreatedModel();
    void writeActiveModel(const QString &n_fileName);
    QMessageBox::StandardButton askBeforeClose(bool n_hasErrors, const QString &n_name) const;
    bool saveBeforeClose();
    static bool hasIntegrityErrors(SelkoClass *n_rootClass);
    static QString newModelId();
    static QString interfaceText(int n_key);
    static QString errorTitle();

    ModelManager *m_modelManager;
    IDEDirector *m_director;
    QString m_modelFilePath;
    SelkoModel *m_createdModel = nullptr;
    SelkoClass *m_createdRootClass = nullptr;

    qint32 m_questionModelOffset = 22;
    qint32 m_questionNeverSavedOffset = 24;
    qint32 m_questionHasErrorsOffset = 26;
    qint32 m_yesOffset = 9;
    qint32 m_noOffset = 10;
    qint32 m_cancelOffset = 6;
    qint32 m_cannotOpenOffset = 60;
    qint32 m_openTitleOffset = 10;
    qint32 m_saveTitleOffset = 20;
    qint32 m_filterOffset = 30;
    qint32 m_errorTitleOffset = 1;
};

#endif // CONTROLLERACTIONPROJECT_H
