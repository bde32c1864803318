#ifndef MAINCONTROLLER_H
#define MAINCONTROLLER_H

#include "SelkoModel.h"

#include <QList>

#include <memory>

class ControllerActionProject;
class IDEDirector;
class ModelManager;
class QAction;

// The main window's door to the project commands and the test commands: it owns
// the model manager and the project controller and hands the root class of a
// new or opened model to the trees and the workspace.
class MainController
{
public:
    explicit MainController(IDEDirector *n_director);
    MainController(const MainController &) = delete;
    MainController &operator=(const MainController &) = delete;
    ~MainController();

    void CreateProject();
    bool LoadProject();
    bool Save();
    bool SaveAllModel();
    bool SaveModelAs();
    bool closeAllModel();

    void debug();
    void run();
    void showGraph();
    void clearResultTest();
    void filterResultTest();

    void addActionTools(QAction *n_action);
    SelkoModel::SelkoModelSharedPtr getActiveModel() const;

private:
    void setViewsData();

    IDEDirector *m_director;
    std::unique_ptr<ModelManager> m_modelManager;
    std::unique_ptr<ControllerActionProject> m_projectController;
    QList<QAction *> m_actionTools;
};

#endif // MAINCONTROLLER_H
