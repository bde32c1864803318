// What the workspace asks of the editor of a model's element, whichever kind it is.
#ifndef EDITORAREA_H
#define EDITORAREA_H

#include "BaseWidget.h"

#include <QString>

class BaseColleague;
class SelkoClass;

// The editor tab of a class, a parameter, a relation, or a rule or constraint: the window
// wrapper holds an editor through this interface and never asks which kind it is.
class EditorArea : public BaseWidget
{
public:
    // The root class of the open model, within which the editor works.
    virtual void setData(SelkoClass *n_root) = 0;
    // Loads the element of n_id.
    virtual void setEditData(SelkoClass *n_root, const QString &n_id) = 0;
    // The element under which a new element is made, or under which the loaded one stands.
    virtual void setParent(const QString &n_parentId) = 0;
    virtual QString getParent() const = 0;
    // The element's identifier; none for a new element before its first save.
    virtual QString getUid() const = 0;
    // The colleague of the editor's kind; a colleague of another kind leaves it without one.
    virtual void setColleague(BaseColleague *n_colleague) = 0;
    // With true, the next save first clears the error list.
    virtual void errorMessageOnOff(bool n_on) = 0;
    // Writes the form into the model; true when the model took it all.
    virtual bool save() = 0;
    // Reads the editor's texts again in the current language.
    virtual void retranslateUI() = 0;
};

#endif // EDITORAREA_H
