/*
 * Declares a dialog whose version goes in and comes out as one dotted string, while the form shows
 * it in four separate fields.
 */
#ifndef DEDITMODELINFORMATION_H
#define DEDITMODELINFORMATION_H

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class dEditModelInformation;
}

// A model's name, author and four-part version number.
class dEditModelInformation : public QDialog
{
    Q_OBJECT

public:
    explicit dEditModelInformation(QWidget *parent = nullptr);
    dEditModelInformation(const QString &n_title, const QString &n_author, const QString &n_version,
        QWidget *parent = nullptr);
    ~dEditModelInformation() override;

    QString getModelTitle() const;
    QString getAuthor() const;
    QString getVersion() const;

    void retranslateUi();
    void setVersion(const QString &n_version);
    static QStringList splitVersion(const QString &n_version);

private:
    void setTextKeys();
    void initializeValidatorVersion();
    void setDefaultVersion();
    void setCurrentVersion(const QStringList &n_parts);

    // Owned by the dialog; the Ui type is only forward declared here, which is why the destructor
    // is defined in the source file.
    std::unique_ptr<Ui::dEditModelInformation> ui;
    int m_textBeginKey = 0;
    // Offsets are added to m_textBeginKey: with a base of 100 the title is text 101 and the author
    // text 104.
    const int m_titleOffset = 1;
    const int m_nameOffset = 2;
    const int m_authorOffset = 4;
    const int m_versionOffset = 3;
};

#endif // DEDITMODELINFORMATION_H
