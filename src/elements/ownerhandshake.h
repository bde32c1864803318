#ifndef OWNERHANDSHAKE_H
#define OWNERHANDSHAKE_H

#include "NoParentException.h"
#include "ParameterModel.h"
#include "PointerIsNull.h"
#include "SelkoClass.h"

#include <QSharedPointer>
#include <QString>

// The owner handshake that parameters, rules and constraints share. A class's add and
// delete operations call back into the element's setParent and removeParent, and these
// call the class, so either side may start a change; the element's link is set or cleared
// only once the class's own elements agree with it.
namespace ownerhandshake {

// The element's own shared pointer; an element outside a shared pointer cannot be handed
// to a class and is refused.
template <class Element>
QSharedPointer<Element> sharedSelf(
    Element &n_element, const QString &n_className, const QString &n_methodName)
{
    const QSharedPointer<Element> self = n_element.sharedFromThis();
    if (self.isNull())
        throw PointerIsNull(n_className, n_methodName);
    return self;
}

template <class Element>
void join(Element &n_element, QSharedPointer<SelkoClass> n_class,
    void (SelkoClass::*n_add)(QSharedPointer<Element>), const QString &n_className)
{
    const QString method = QStringLiteral("setParent(QSharedPointer<SelkoClass> n_parent)");
    if (n_class.isNull())
        throw PointerIsNull(n_className, method);
    const QSharedPointer<Element> self = sharedSelf(n_element, n_className, method);

    const QSharedPointer<SelkoClass> current = n_element.getParent();
    if (current.isNull()) {
        if (n_class->isChild(self))
            n_element.BaseObjectParent::setParent(n_class);
        else
            (n_class.data()->*n_add)(self);
        return;
    }
    if (current != n_class)
        current->changeParent(self, n_class);
}

template <class Element>
void leave(Element &n_element, void (SelkoClass::*n_delete)(QSharedPointer<Element>, bool),
    const QString &n_className)
{
    const QString method = QStringLiteral("removeParent()");
    const QSharedPointer<SelkoClass> current = n_element.getParent();
    if (current.isNull())
        throw NoParentException(n_element.getId(), n_className, method);
    const QSharedPointer<Element> self = sharedSelf(n_element, n_className, method);

    if (current->isChild(self))
        (current.data()->*n_delete)(self, true);
    else
        n_element.BaseObjectParent::removeParent();
}

// The owning class through which a rule or constraint links a parameter; both ends must be
// owned, the parameter being examined first.
template <class Element>
QSharedPointer<SelkoClass> linkOwner(Element &n_element,
    const QSharedPointer<ParameterModel> &n_parameter, const QString &n_className,
    const QString &n_parameterMethod, const QString &n_elementMethod)
{
    if (n_parameter.isNull())
        throw PointerIsNull(n_className, n_parameterMethod);
    if (!n_parameter->hasParent())
        throw NoParentException(n_parameter->getId(), n_className, n_parameterMethod);
    const QSharedPointer<SelkoClass> owner = n_element.getParent();
    if (owner.isNull())
        throw NoParentException(n_element.getId(), n_className, n_elementMethod);
    return owner;
}

} // namespace ownerhandshake

#endif // OWNERHANDSHAKE_H
