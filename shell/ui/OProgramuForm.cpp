/*
 * Builds the window about the program entirely in its constructor: the name, the version line,
 * links to the data and configuration folders and the list of libraries. Nothing is refreshed
 * later, so the folder variables must be set before the window is made.
 */
#include "shell/ui/OProgramuForm.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <zlib.h>

#include "core/Slozky.h"
#include "shell/Prom.h"

using namespace Qt::StringLiterals;

// Day 3 of month 5 is written as "3. 5.", without leading zeros. The arguments are filled in one
// after another, so a marker such as %2 inside `verze` would be replaced too.
QString TOProgramuForm::TextVerze(const QString &verze, int bitu, const QDate &sestaveni) {
    return u"verze %1 (%2bit) z %3. %4. %5"_s.arg(verze).arg(bitu).arg(sestaveni.day()).arg(sestaveni.month()).arg(
        sestaveni.year());
}

TOProgramuForm::TOProgramuForm(QWidget *parent, const QDate &sestaveni) : QDialog(parent) {
    setObjectName(u"OProgramuForm"_s);
    setWindowTitle(u"O programu"_s);
    setProperty("HelpContext", 87);
    auto *l = new QVBoxLayout(this);
    auto *nazev = new QLabel(u"Hortana"_s, this);
    QFont f = nazev->font();
    f.setPointSizeF(f.pointSizeF() * 2);
    f.setBold(true);
    nazev->setFont(f);
    l->addWidget(nazev);
    l->addWidget(new QLabel(u"Hortana"_s, this));
    // WordSize is the pointer width of this build, so a 32-bit program on a 64-bit system reports
    // 32.
    lVerze = new QLabel(TextVerze(VerzeProgramuText(), QSysInfo::WordSize, sestaveni), this);
    l->addWidget(lVerze);
    auto *slozky = new QFormLayout;
    const auto odkaz = [this](const QString &slozka) {
        auto *o = new QLabel(this);
        // A long path breaks after its slashes (a zero-width space there) instead of running
        // off the window's edge; the link itself keeps the path as it is.
        QString zobrazeno = slozka.toHtmlEscaped();
        zobrazeno.replace(u'/', u"/\u200B"_s);
        // Both values go in by one call. A space in the path is encoded as %20, which a second,
        // chained arg would take for a marker.
        o->setText(u"<a href=\"%1\">%2</a>"_s.arg(QUrl::fromLocalFile(slozka).toString(QUrl::FullyEncoded), zobrazeno));
        o->setWordWrap(true);
        o->setTextInteractionFlags(Qt::TextBrowserInteraction);
        // The label does not open links by itself, so it sends linkActivated and the address is
        // handed to the desktop.
        connect(o, &QLabel::linkActivated, this, [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); });
        return o;
    };
    lData = odkaz(SlozkaDat);
    // Without a configuration folder of its own the program shows the user's folder.
    lKonfigurace = odkaz(SlozkaKonfigurace.isEmpty() ? SlozkaUzivatele : SlozkaKonfigurace);
    slozky->addRow(u"Data:"_s, lData);
    slozky->addRow(u"Konfigurace:"_s, lKonfigurace);
    l->addLayout(slozky);
    mKnihovny = new QPlainTextEdit(this);
    mKnihovny->setReadOnly(true);
    // qVersion and zlibVersion answer for the libraries loaded at run time, which may differ from
    // those the program was built with.
    mKnihovny->setPlainText(
        u"Program používá tyto knihovny:\n"
        u"Qt %1 (LGPL 3) - uživatelské rozhraní, grafika, síť\n"
        u"zlib %2 (licence zlib) - komprese\n"
        u"minizip (licence zlib) - balíčky ODF při vývozu sestav\n"
        u"libxlsxwriter (BSD) - vývoz do tabulek\n"
        u"Shapelib (MIT) - soubory SHP\n"
        u"libemf2svg (GPL 2) - obrázky EMF starších projektů\n"
        u"muParser (MIT) - vzorce\n"
        u"FreeImage (FIPL), libwebp (BSD), libjpeg-turbo (BSD, IJG), libexif (LGPL 2.1) - obrázky\n"
        u"OpenGL a GLU (Mesa, MIT) - 3D pohledy\n"
        u"fontconfig (MIT) - písma"_s.arg(QString::fromLatin1(qVersion()), QString::fromLatin1(zlibVersion())));
    mKnihovny->setMinimumHeight(140);
    l->addWidget(mKnihovny, 1);
    bZavrit = new QPushButton(u"&Zavřít"_s, this);
    // As the default button it lets Enter close the window.
    bZavrit->setDefault(true);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(bZavrit, 0, Qt::AlignRight);
}
