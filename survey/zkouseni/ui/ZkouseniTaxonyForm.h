#pragma once
// The list of taxa the quiz is limited to, one a line; "acer*" stands for every name that
// begins so.
#include <QDialog>

class QPlainTextEdit;
class QAction;

class TZkouseniTaxonyForm : public QDialog {
    Q_OBJECT
public:
    explicit TZkouseniTaxonyForm(QWidget *aOwner = nullptr);
    void Nastav(const QString &aTaxony);
    QString Taxony() const;
    // Appends a scientific name as a new line unless that exact line is there already.
    void PridejTaxon(const QString &aNazev);

    // Picks a plant from the databank starting at the one picked before; -1 when cancelled.
    // Tests answer it without the databank window.
    std::function<int(int aVychozi)> VyberRostlinu;

    QPlainTextEdit *mTaxony;
    QAction *aVybrat, *aOk, *aStorno;

protected:
    void showEvent(QShowEvent *e) override;

private:
    int fPosledni = -1;
};
