#ifndef CATALOGUEGENERATION_H
#define CATALOGUEGENERATION_H

#include <QObject>

// Counts the changes of the catalogues installed in the application, so that a text table
// translates its rows again only when the answer could differ. The toolkit tells the
// application object of every change with a language change event: sent when a catalogue is
// installed or removed, posted when an installed one is loaded anew.
class CatalogueGeneration : public QObject
{
public:
    // The number of the catalogue set installed now. 0 while there is no application object
    // or it is being taken down: catalogues may then come and go unannounced, so a table
    // must not trust anything it translated before.
    static quint64 current();
    // True when texts translated under the given number still answer as a translation now
    // would.
    static bool isCurrent(quint64 n_generation);

protected:
    bool eventFilter(QObject *n_watched, QEvent *n_event) override;

private:
    explicit CatalogueGeneration(QObject *n_application);
};

#endif // CATALOGUEGENERATION_H
