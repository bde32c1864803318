#ifndef WIDGETLINEEDITWITHUIDMEMBER_H
#define WIDGETLINEEDITWITHUIDMEMBER_H

#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class QTreeWidgetItem;
class ValueInputState;

namespace Ui {
class widgetLineEditWithUIDMember;
}

// A one-line value field bound to a parameter id and to the parameter's value type. The text
// colour tells where the value came from: blue for the parameter's default, red for a result
// written by a test run, black for what the user typed or what was restored. The text, the
// colour and the flags are those of a ValueInputState that the field shows.
class widgetLineEditWithUIDMember : public QWidget
{
    Q_OBJECT

public:
    explicit widgetLineEditWithUIDMember(QWidget *parent = nullptr);
    widgetLineEditWithUIDMember(QString n_uid, QWidget *parent = nullptr);
    ~widgetLineEditWithUIDMember() override;

    void setUID(QString n_uid);
    QString getUID() const;
    void setParameterName(QString n_name);
    QString getParameterName() const;
    void setParentTreeWidgetItem(QTreeWidgetItem *n_item);
    QTreeWidgetItem *getParentTreeWidgetItem() const;

    void setAllowedType(QVariant::Type n_type);
    QVariant::Type getAllowedType() const;

    void setValue(QString n_value);
    // The shown text; a number field answers with dots where it shows commas.
    QString getValue() const;
    void setDefaultValue(QString n_value);
    void setResultValue(QString n_value);
    // Shows again the text held before the last default or result was written.
    void setPreviousValue();
    QString getPreviousValue();
    void clearContents();

    bool isEmpty() const;
    bool checkType() const;
    bool getResultFlag() const;
    bool isChanged() const;

    // Shows n_state from now on: an input that was filled before its field was built, or whose
    // row this field has just come to.
    void showState(const QSharedPointer<ValueInputState> &n_state);
    // Gives the text back to the state shown so far and leaves the field bound to nothing, until
    // it is given a state again.
    void releaseState();

private slots:
    void on_lineEdit_textChanged(const QString &n_text);

private:
    void applyAllowedType();

    std::unique_ptr<Ui::widgetLineEditWithUIDMember> ui;
    QSharedPointer<ValueInputState> m_state;
    QTreeWidgetItem *m_parentTreeWidgetItem = nullptr;
    QString m_parameterName;
};

#endif // WIDGETLINEEDITWITHUIDMEMBER_H
