#ifndef SHAREDCAST_H
#define SHAREDCAST_H

#include <QSharedPointer>

#include <typeinfo>

namespace sharedcast {

// The result of QSharedPointer::dynamicCast. The links of the search and of the integrity
// check are walked for every rule on every test run and nearly always point at an object of
// exactly the wanted type; for it the type is compared directly, and the cross-cast through
// the several bases is left to the objects of other types.
template <class Model, class Base>
QSharedPointer<Model> toModel(const QSharedPointer<Base> &n_object)
{
    if (n_object.isNull())
        return QSharedPointer<Model>();
    if (typeid(*n_object) == typeid(Model))
        return n_object.template staticCast<Model>();
    return n_object.template dynamicCast<Model>();
}

} // namespace sharedcast

#endif // SHAREDCAST_H
