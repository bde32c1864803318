#ifndef INTERFACELANGUAGE_H
#define INTERFACELANGUAGE_H

#include <QHash>
#include <QString>

// Every interface text by an integer key (a group base plus the row's offset), always
// in the language of the catalogue installed at the moment of the call: Instance()
// translates the rows anew whenever the installed catalogues changed since they were last
// translated, so no window has to be told of a language change before it asks again.
class InterfaceLanguage
{
public:
    static InterfaceLanguage *Instance();

    QString getTextById(int n_key) const;
    void initialize();

    int getBaseInterfaceBeginKey() const;
    int getMainInterfaceBeginKey() const;
    int getParameterBeginKey() const;
    int getRelationBeginKey() const;
    int getRuleBeginKey() const;
    int getErrorBeginKey() const;
    int getContainerProjectBeginKey() const;
    int getContainerRelationBeginKey() const;
    int getConditionalRelationBeginKey() const;
    int getErrorAreaBeginKey() const;
    int getAboutDialogBeginKey() const;
    int getEditModelDialog() const;
    int getFileDialogBeginKey() const;
    int getInformationMessageBoxBeginKey() const;
    int getSelkoTestBeginKey() const;

    // How often the rows were translated.
    int getBuildCount() const;

    // Offset of the product's title within the main window group.
    static const int PRODUCT_TITLE_OFFSET = 95;

private:
    InterfaceLanguage() = default;
    InterfaceLanguage(InterfaceLanguage const &) = delete;
    InterfaceLanguage &operator=(InterfaceLanguage const &) = delete;

    QHash<int, QString> m_texts;
    // The catalogue set the rows were last translated under (0: none that can be trusted).
    quint64 m_generation = 0;
    int m_buildCount = 0;

    qint32 m_mainInterfaceBeginKey = 0;
    qint32 m_baseInterfaceBeginKey = 0;
    qint32 m_parameterBeginKey = 0;
    qint32 m_relationBeginKey = 0;
    qint32 m_ruleBeginKey = 0;
    qint32 m_errorBeginKey = 0;
    qint32 m_containerProjectBeginKey = 0;
    qint32 m_containerRelationBeginKey = 0;
    qint32 m_conditionalRelationBeginKey = 0;
    qint32 m_errorAreaBeginKey = 0;
    qint32 m_aboutDialogBeginKey = 0;
    qint32 m_editModelDialogBeginKey = 0;
    qint32 m_fileDialogBeginKey = 0;
    qint32 m_informationMessageBoxBeginKey = 0;
    qint32 m_selkoTestBeginKey = 0;
};

#endif // INTERFACELANGUAGE_H
