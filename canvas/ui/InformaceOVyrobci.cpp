/*
 * Builds the dialogs that describe one manufacturer each and opens their web and e-mail links in
 * the desktop's programs. A shared base form lays out the widgets and connects the clicks; each
 * derived constructor then passes its texts and logo colour to Nastav, which fills the widgets.
 * The link labels hold the address as their own text, so the Otevri slots open what is displayed.
 * VytvorFormular picks the class by id, and the form it returns deletes itself once closed.
 */
#include "canvas/ui/InformaceOVyrobci.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "canvas/textury/VyrobciDat.h"

// Qt sends the release to the label where the press began, even when the pointer has left it, so
// the rect test lets the user cancel a click by letting go outside.
void tOdkazLabel::mouseReleaseEvent(QMouseEvent *e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit klik();
}

TInformaceOVyrobciForm::TInformaceOVyrobciForm(QWidget *parent) : QDialog(parent) {
    // Closing deletes the object: it must be created with new, and no pointer to it may be used
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Informace o výrobci"));
    eInfo = new QPlainTextEdit(this);
    eInfo->setReadOnly(true);
    eInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    imgLogo = new tOdkazLabel(this);
    imgLogo->setCursor(Qt::PointingHandCursor);
    // The pointer comes by reference because the lambda assigns the member itself, eWeb or eEmail.
    auto odkaz = [this](tOdkazLabel *&l) {
        l = new tOdkazLabel(this);
        l->setStyleSheet(QStringLiteral("color: blue;"));
        l->setCursor(Qt::PointingHandCursor);
    };
    odkaz(eWeb);
    odkaz(eEmail);
    btnZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    auto *mriz = new QGridLayout;
    mriz->addWidget(new QLabel(QStringLiteral("Web:"), this), 0, 0);
    mriz->addWidget(eWeb, 0, 1);
    mriz->addWidget(new QLabel(QStringLiteral("E-mail:"), this), 1, 0);
    mriz->addWidget(eEmail, 1, 1);
    mriz->setColumnStretch(1, 1);
    auto *dole = new QHBoxLayout;
    dole->addWidget(imgLogo);
    dole->addLayout(mriz, 1);
    dole->addWidget(btnZavrit, 0, Qt::AlignBottom);
    auto *v = new QVBoxLayout(this);
    v->addWidget(eInfo, 1);
    v->addLayout(dole);
    resize(520, 360);
    // Taken after the layout is complete, as the hint depends on it. The larger value wins in each
    // direction: a hint of 600 x 300 gives 600 x 360. Nastav fills in texts and logo later without
    // changing this size.
    setFixedSize(sizeHint().expandedTo(QSize(520, 360)));  // a fixed border

    connect(btnZavrit, &QPushButton::clicked, this, &QDialog::close);
    connect(eWeb, &tOdkazLabel::klik, this, &TInformaceOVyrobciForm::OtevriWeb);
    connect(eEmail, &tOdkazLabel::klik, this, &TInformaceOVyrobciForm::OtevriEmail);
    // The flag is read at the click, so SetLogoOtevira works at any time after construction.
    connect(imgLogo, &tOdkazLabel::klik, this, [this] {
        if (fLogoOtevira) OtevriWeb();
    });
}

void TInformaceOVyrobciForm::OtevriWeb() {
    const QString t = eWeb->text().trimmed();
    // fromUserInput adds a missing scheme, so an address typed as a bare host name opens too; a
    // blank label does nothing.
    if (!t.isEmpty()) QDesktopServices::openUrl(QUrl::fromUserInput(t));
}

void TInformaceOVyrobciForm::OtevriEmail() {
    const QString t = eEmail->text().trimmed();
    if (!t.isEmpty()) QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + t));
}

void TInformaceOVyrobciForm::Nastav(const QString &titulek, const QString &info, const QString &web,
                                    const QString &email, const QColor &barvaLoga, const QString &textLoga) {
    setWindowTitle(titulek);
    eInfo->setPlainText(info);
    eWeb->setText(web);
    eEmail->setText(email);
    // The logo: the manufacturer's short name on its colour.
    QPixmap logo(120, 48);
    logo.fill(barvaLoga);
    {
        // The painter lives in its own block because it must have finished before the pixmap is
        // handed to the label.
        QPainter p(&logo);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(18);
        p.setFont(f);
        p.drawText(logo.rect(), Qt::AlignCenter, textLoga);
    }
    imgLogo->setPixmap(logo);
    SetLogoOtevira(false);
}

TInformaceOVyrobci_DitonForm::TInformaceOVyrobci_DitonForm(QWidget *parent) : TInformaceOVyrobciForm(parent) {
    // Nastav needs the widgets, which the base constructor has already made by now.
    Nastav(QStringLiteral("Informace o výrobci - DITON s.r.o."),
           QStringLiteral("DITON s.r.o. vyrábí betonové dlažby skladebné, plošné a velkoformátové, bazénové lemy "
                          "a dlažby v imitaci dřeva.\n\nTextury dlažeb v programu odpovídají skutečným rozměrům "
                          "výrobků; podrobnosti o každém výrobku najdete na stránkách výrobce."),
           QStringLiteral("https://diton.example"), QStringLiteral("info@diton.example"), QColor(150, 30, 30),
           QStringLiteral("DITON"));
}

TInformaceOVyrobci_HeroldForm::TInformaceOVyrobci_HeroldForm(QWidget *parent) : TInformaceOVyrobciForm(parent) {
    Nastav(QStringLiteral("Informace o výrobci - Herold"),
           QStringLiteral("HEROLD Dětský svět a zahrada, s.r.o. dodává herní prvky a vybavení dětských hřišť "
                          "a zahrad."),
           QStringLiteral("https://herold.example"), QStringLiteral("obchod@herold.example"), QColor(20, 110, 40),
           QStringLiteral("HEROLD"));
}

TInformaceOVyrobci_SaternusForm::TInformaceOVyrobci_SaternusForm(QWidget *parent) : TInformaceOVyrobciForm(parent) {
    Nastav(QStringLiteral("Informace o výrobci - Saternus"),
           QStringLiteral("SATERNUS DĚTSKÁ HŘIŠTĚ s.r.o. navrhuje a staví dětská hřiště a dodává jejich herní "
                          "prvky."),
           QStringLiteral("https://saternus.example"), QStringLiteral("saternus@saternus.example"),
           QColor(30, 60, 150), QStringLiteral("SATERNUS"));
}

namespace InformaceOVyrobci {

// The comparison is exact and case-sensitive: "Diton" gives nullptr. The form has no parent and is
// still hidden, so the caller shows it.
QWidget *VytvorFormular(const QString &id) {
    if (id == QLatin1String("DITON")) return new TInformaceOVyrobci_DitonForm;
    if (id == QLatin1String("HEROLD")) return new TInformaceOVyrobci_HeroldForm;
    if (id == QLatin1String("SATERNUS")) return new TInformaceOVyrobci_SaternusForm;
    return nullptr;
}

}  // namespace InformaceOVyrobci
