/*
 * Lets a user view and change a model's title, author and four-part version. Both constructors
 * build the widgets, fetch the base text key, fill the labels from the interface language, put a
 * version into the four fields and only then attach the validators. Outside the dialog the version
 * is one dotted string: it is split on the way in and joined again by getVersion(). The getters
 * read the widgets directly, so they return what the fields hold at that moment.
 */
#include "dEditModelInformation.h"
#include "ui_dEditModelInformation.h"

#include "Entities/Language/InterfaceLanguage.h"

#include <QIntValidator>

namespace {

const int VERSION_PART_MAXIMUM = 65536;
const int VERSION_PART_COUNT = 4;

// The standard validator lets a number above the top be typed as unfinished input when it has
// no more digits than the top; a version part above the top cannot be typed at all.
class VersionPartValidator : public QIntValidator
{
public:
    explicit VersionPartValidator(QObject *parent)
        : QIntValidator(0, VERSION_PART_MAXIMUM, parent)
    {
    }

    // With a top of 65536, typing 70000 has five digits like the top, so the base class may call
    // it Intermediate; the value is above top(), so it becomes Invalid and the keystroke is
    // refused. Empty text is no number, so it keeps the base state and a field can be cleared
    // before a new number is typed.
    State validate(QString &n_input, int &n_position) const override
    {
        const State state = QIntValidator::validate(n_input, n_position);
        bool isNumber = false;
        const qlonglong value = n_input.toLongLong(&isNumber);
        return state == Intermediate && isNumber && value > top() ? Invalid : state;
    }
};

} // namespace

dEditModelInformation::dEditModelInformation(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::dEditModelInformation)
{
    ui->setupUi(this);
    setTextKeys();
    retranslateUi();
    setDefaultVersion();
    initializeValidatorVersion();
}

dEditModelInformation::dEditModelInformation(
    const QString &n_title, const QString &n_author, const QString &n_version, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::dEditModelInformation)
{
    ui->setupUi(this);
    setTextKeys();
    ui->leName->setText(n_title);
    ui->leAuthor->setText(n_author);
    retranslateUi();
    setVersion(n_version);
    initializeValidatorVersion();
}

// Defined here, where the generated Ui class is complete, because the unique_ptr needs the full
// type to delete it.
dEditModelInformation::~dEditModelInformation() = default;

void dEditModelInformation::setTextKeys()
{
    m_textBeginKey = InterfaceLanguage::Instance()->getEditModelDialog();
}

// Needs m_textBeginKey, so setTextKeys() has to run first. It touches only the window title and
// the labels, so it can be called again after a language change without losing typed text.
void dEditModelInformation::retranslateUi()
{
    const InterfaceLanguage *texts = InterfaceLanguage::Instance();
    setWindowTitle(texts->getTextById(m_textBeginKey + m_titleOffset));
    ui->lbName->setText(texts->getTextById(m_textBeginKey + m_nameOffset));
    ui->lbVersion->setText(texts->getTextById(m_textBeginKey + m_versionOffset));
    ui->lbAuthor->setText(texts->getTextById(m_textBeginKey + m_authorOffset));
}

void dEditModelInformation::initializeValidatorVersion()
{
    // QLineEdit does not take ownership of a validator, so each one gets its field as parent and
    // is deleted with it.
    for (QLineEdit *field :
        { ui->leAlphaVersion, ui->leBetaVersion, ui->leReleaseVersion, ui->lePublicRelease })
        field->setValidator(new VersionPartValidator(field));
}

void dEditModelInformation::setDefaultVersion()
{
    setCurrentVersion(
        { QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") });
}

// Empty parts are kept: "1..2.3" gives four parts, the second one empty.
QStringList dEditModelInformation::splitVersion(const QString &n_version)
{
    return n_version.split(QLatin1Char('.'));
}

void dEditModelInformation::setCurrentVersion(const QStringList &n_parts)
{
    // Only the number of parts is checked: "1.2.3" has three and becomes 1.0.0.0. The default list
    // has four parts, so the nested call through setDefaultVersion() ends there.
    if (n_parts.size() != VERSION_PART_COUNT) {
        setDefaultVersion();
        return;
    }
    ui->leAlphaVersion->setText(n_parts.at(0));
    ui->leBetaVersion->setText(n_parts.at(1));
    ui->leReleaseVersion->setText(n_parts.at(2));
    ui->lePublicRelease->setText(n_parts.at(3));
}

void dEditModelInformation::setVersion(const QString &n_version)
{
    if (n_version.isEmpty())
        setDefaultVersion();
    else
        setCurrentVersion(splitVersion(n_version));
}

QString dEditModelInformation::getModelTitle() const
{
    return ui->leName->text();
}

QString dEditModelInformation::getAuthor() const
{
    return ui->leAuthor->text();
}

QString dEditModelInformation::getVersion() const
{
    return QStringList { ui->leAlphaVersion->text(), ui->leBetaVersion->text(),
        ui->leReleaseVersion->text(), ui->lePublicRelease->text() }
        .join(QLatin1Char('.'));
}
