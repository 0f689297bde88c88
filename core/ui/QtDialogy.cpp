#include "core/ui/QtDialogy.h"

#include "core/ui/HlaseniOPrubehu.h"
#include "core/ui/SouboroveDialogy.h"
#include "core/ui/UNIOvladani.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The hourglass belongs to work in progress: while a box waits for the user (a question in
// the middle of opening a project, say), the pointer is the ordinary arrow, and the
// hourglass comes back once the box is answered.
class tSipkaPriCekani {
public:
    tSipkaPriCekani() : fHodiny(QApplication::overrideCursor() != nullptr) {
        if (fHodiny) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~tSipkaPriCekani() {
        if (fHodiny) QApplication::restoreOverrideCursor();
    }
    tSipkaPriCekani(const tSipkaPriCekani &) = delete;
    tSipkaPriCekani &operator=(const tSipkaPriCekani &) = delete;

private:
    bool fHodiny;
};

// A box with the program's Czech button texts; closing it presses the escape button.
int Ukaz(QMessageBox &box, const std::vector<std::pair<QMessageBox::StandardButton, QString>> &tlacitka,
         QMessageBox::StandardButton vychozi, QMessageBox::StandardButton unik) {
    for (const auto &[b, text] : tlacitka) box.addButton(b)->setText(text);
    box.setDefaultButton(vychozi);
    box.setEscapeButton(unik);
    tSipkaPriCekani sipka;
    box.exec();
    auto *stisknute = box.clickedButton();
    return stisknute ? box.standardButton(stisknute) : unik;
}

// The program's messages break their lines with "\r" (and "\r\n"), which a Qt label does not
// take for a line break: the text would run on in one line with the breaks swallowed.
QString Radky(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

QWidget *tQtDialogy::Vlastnik() {
    if (QWidget *w = QApplication::activeModalWidget()) return w;
    // A window that has just closed (a file dialog) may still be reported as the active one.
    if (QWidget *w = QApplication::activeWindow(); w && w->isVisible()) return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible()) return w;
    return nullptr;
}

void tQtDialogy::Zprava(const QString &titulek, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, titulek, Radky(text), QMessageBox::NoButton, Vlastnik());
    Ukaz(box, {{QMessageBox::Ok, QStringLiteral("OK")}}, QMessageBox::Ok, QMessageBox::Ok);
}

int tQtDialogy::AnoNeStorno(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), Radky(text), QMessageBox::NoButton, Vlastnik());
    switch (Ukaz(box,
                 {{QMessageBox::Yes, QStringLiteral("&Ano")},
                  {QMessageBox::No, QStringLiteral("&Ne")},
                  {QMessageBox::Cancel, QStringLiteral("Storno")}},
                 QMessageBox::Yes, QMessageBox::Cancel)) {
    case QMessageBox::Yes: return 1;
    case QMessageBox::No: return 0;
    default: return -1;
    }
}

int tQtDialogy::AnoNeStornoVse(const QString &text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Potvrzení"), Radky(text), QMessageBox::NoButton, Vlastnik());
    switch (Ukaz(box,
                 {{QMessageBox::Yes, QStringLiteral("&Ano")},
                  {QMessageBox::No, QStringLiteral("&Ne")},
                  {QMessageBox::Cancel, QStringLiteral("Zpět")},
                  {QMessageBox::YesToAll, QStringLiteral("An&o pro vše")}},
                 QMessageBox::Yes, QMessageBox::Cancel)) {
    case QMessageBox::Yes: return 1;
    case QMessageBox::No: return 0;
    case QMessageBox::YesToAll: return 2;
    default: return -1;
    }
}

int tQtDialogy::Opakovat(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), Radky(text), QMessageBox::NoButton, Vlastnik());
    return Ukaz(box, {{QMessageBox::Retry, QStringLiteral("&Opakovat")}, {QMessageBox::Cancel, QStringLiteral("Storno")}},
                QMessageBox::Retry, QMessageBox::Cancel) == QMessageBox::Retry
               ? 1
               : -1;
}

bool tQtDialogy::ZadejText(const QString &titulek, const QString &otazka, QString &text) {
    QInputDialog d(Vlastnik());
    d.setWindowTitle(titulek);
    UNI::SirkaDleTitulku(&d);
    d.setLabelText(Radky(otazka));
    d.setTextValue(text);
    d.setInputMode(QInputDialog::TextInput);
    d.setOkButtonText(QStringLiteral("&OK"));
    d.setCancelButtonText(QStringLiteral("Storno"));
    tSipkaPriCekani sipka;
    if (d.exec() != QDialog::Accepted) return false;
    text = d.textValue();
    return true;
}

bool tQtDialogy::UlozitJako(const QString &titulek, const QString &filtr, QString &soubor, bool zeptatSeNaPrepsani) {
    tSipkaPriCekani sipka;
    const QString zvoleny =
        tSouborovyDialog::Ulozit(Vlastnik(), titulek, soubor, filtr, nullptr,
                                 zeptatSeNaPrepsani ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
    if (zvoleny.isEmpty()) return false;
    soubor = zvoleny;
    return true;
}

void tQtDialogy::Pipni() { QApplication::beep(); }

void tQtDialogy::PresypaciHodiny(bool zapnout) {
    if (zapnout) {
        if (fHodiny++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (fHodiny > 0) {
        if (--fHodiny == 0) QApplication::restoreOverrideCursor();
    }
}

void tQtDialogy::Prubeh(const QString &text) {
    if (auto *f = qobject_cast<THlaseniOPrubehuForm *>(fPrubeh.data())) {
        f->NastavText(text);
        return;
    }
    QWidget *hlavni = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w)) hlavni = w;
    fPrubeh = THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(hlavni, text);
}

void tQtDialogy::KonecPrubehu() {
    // The note refuses a close: it is freed.
    delete fPrubeh.data();
    fPrubeh = nullptr;
}

bool tQtDialogy::PostupPrubehu(double podil, bool lzeZrusit) {
    auto *f = qobject_cast<THlaseniOPrubehuForm *>(fPrubeh.data());
    return f && f->NastavPostup(podil, lzeZrusit);
}

QWidget *tQtDialogy::HlaseniOPrubehu() const { return fPrubeh.data(); }
