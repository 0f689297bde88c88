#include "plantdb/ui/ListaFotografii.h"

#include <algorithm>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "canvas/ui/ProhlizecObrazku.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "printing/reports/PripojeneFotky.h"

namespace {

TListaFotografiiForm::tOtevriStranku &OtevreniStranky() {
    static TListaFotografiiForm::tOtevriStranku f = [](const QUrl &u) { return QDesktopServices::openUrl(u); };
    return f;
}

const tPripojeneFotky *AlbumKodu(int kod) {
    switch (kod) {
    case TListaFotografiiForm::alJehlicnany: return PripojeneFotky::FotkyJehlicnany;
    case TListaFotografiiForm::alAcer: return PripojeneFotky::FotkyAcer;
    case TListaFotografiiForm::alVlastni: return PripojeneFotky::FotkyVlastni;
    case TListaFotografiiForm::alArborius: return PripojeneFotky::FotkyArborius;
    case TListaFotografiiForm::alProgramu: return PripojeneFotky::FotkyProgramu;
    }
    return nullptr;
}

QString NazevAlba(int kod) {
    const tPripojeneFotky *a = AlbumKodu(kod);
    return a ? a->fJmeno : QString();
}

QString NazevDruhu(uint8_t typ) { return typ < 9 ? QString::fromUtf16(NazvyTypuFotek[typ]) : QString(); }

} // namespace

TListaFotografiiForm::TListaFotografiiForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ListaFotografiiForm"));
    OrigCaption = QStringLiteral("Obrázky");
    setWindowTitle(OrigCaption);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    l->addWidget(ToolBar);
    // A plant without pictures would otherwise get a bare close button in a window too narrow
    // for its own title: the user is told why there is nothing to look at.
    fBezObrazku = new QLabel(QStringLiteral("K této rostlině nejsou připojeny žádné obrázky."), this);
    fBezObrazku->setObjectName(QStringLiteral("BezObrazku"));
    fBezObrazku->setContentsMargins(12, 8, 12, 12);
    fBezObrazku->hide();
    l->addWidget(fBezObrazku);
    // The atlas page's window closes with the strip, however the strip was closed.
    connect(this, &QDialog::finished, this, [this] {
        if (fProhlizecHtml && fProhlizecHtml->isVisible()) fProhlizecHtml->close();
    });
}

TListaFotografiiForm::~TListaFotografiiForm() = default;

TListaFotografiiForm::tOtevriStranku TListaFotografiiForm::NastavOtevreniStranky(tOtevriStranku f) {
    tOtevriStranku stara = OtevreniStranky();
    OtevreniStranky() = std::move(f);
    return stara;
}

QToolButton *TListaFotografiiForm::Tlacitko(int index) const {
    return index >= 0 && index < int(fTlacitka.size()) ? fTlacitka[size_t(index)] : nullptr;
}

void TListaFotografiiForm::Nastav(const tDrevina &aDr, tFotka *aVychoziFotka, bool aHnedUkazat) {
    Dr = aDr;
    HnedUkazat = aHnedUkazat;
    const QString lat = DrevinyDat::DejLatinskyNazev(Dr);
    setWindowTitle(OrigCaption + QStringLiteral(" - ") + lat + QStringLiteral(" (") + DrevinyDat::DejNarodniNazev(Dr) +
                   QLatin1Char(')'));
    fSeznam.clear();
    const int skupina = DrevinyDat::DejSkupinu(Dr), cislo = Dr.Cislo, user = Dr.Zadal & 0x7FFF;
    auto pridejAlbum = [&](const tPripojeneFotky *album, int kod) {
        if (!album) return;
        std::vector<tFotka *> fotky;
        album->DejFotografie(skupina, cislo, user, fotky, true);
        for (tFotka *f : fotky) fSeznam.push_back({kod, f});
    };
    const tConfig &c = ConfigDat::Config();
    pridejAlbum(PripojeneFotky::FotkyVlastni, alVlastni);
    if (c.Propojeni_FotkyHtw) pridejAlbum(PripojeneFotky::FotkyProgramu, alProgramu);
    if (c.Propojeni_Jehlicnany) pridejAlbum(PripojeneFotky::FotkyJehlicnany, alJehlicnany);
    if (c.Propojeni_Acer && PripojeneFotky::FotkyAcer &&
        !PripojeneFotky::FotkyAcer->DejHtmlSouborProDrevinu(lat, true).isEmpty())
        fSeznam.push_back({alAcer, nullptr});
    if (c.Propojeni_Arborius && PripojeneFotky::FotkyArborius &&
        !PripojeneFotky::FotkyArborius->DejHtmlSouborProDrevinu(lat, true).isEmpty())
        fSeznam.push_back({alArborius, nullptr});

    ToolBar->clear();
    fTlacitka.clear();
    PrvniTlacitko = PrvniTlacitkoVychozi = nullptr;
    int posledniAlbum = -1;
    bool odDelitka = false;
    for (size_t i = 0; i < fSeznam.size(); ++i) {
        const tPolozka &p = fSeznam[i];
        if (p.album != posledniAlbum && odDelitka) {
            ToolBar->addSeparator();
            odDelitka = false;
        }
        posledniAlbum = p.album;
        auto *b = new QToolButton(ToolBar);
        b->setProperty("index", int(i));
        if (p.fotka) {
            b->setText(NazevDruhu(p.fotka->fTyp).isEmpty() ? QStringLiteral("?") : NazevDruhu(p.fotka->fTyp));
            b->setToolTip(NazevDruhu(p.fotka->fTyp) + QStringLiteral(" - ") + NazevAlba(p.album));
        } else if (p.album == alAcer) {
            b->setText(QStringLiteral("Acer"));
            b->setToolTip(QStringLiteral("Informace z CD-ROM Acer"));
        } else {
            b->setText(QStringLiteral("Arborius"));
            b->setToolTip(QStringLiteral("Informace z CD-ROM Arborius"));
        }
        connect(b, &QToolButton::clicked, this, [this, b] { Klik(b); });
        ToolBar->addWidget(b);
        fTlacitka.push_back(b);
        odDelitka = true;
        if (!PrvniTlacitko) PrvniTlacitko = b;
        if (aVychoziFotka && p.fotka == aVychoziFotka) PrvniTlacitkoVychozi = b;
    }
    if (!fSeznam.empty()) ToolBar->addSeparator();
    auto *zavrit = new QToolButton(ToolBar);
    zavrit->setObjectName(QStringLiteral("Zavrit"));
    zavrit->setText(QStringLiteral("Zavřít"));
    zavrit->setProperty("index", -1);
    connect(zavrit, &QToolButton::clicked, this, [this] { close(); });
    ToolBar->addWidget(zavrit);
    fUkazano = false;
    fBezObrazku->setVisible(fSeznam.empty());
    // The title names the plant; the window is kept wide enough to show it whole (the frame's
    // buttons take about the width of a few letters more).
    int sirka = fontMetrics().horizontalAdvance(windowTitle()) + 8 * fontMetrics().averageCharWidth() + 100;
    if (const QScreen *s = screen()) sirka = std::min(sirka, s->availableGeometry().width());
    setMinimumWidth(sirka);
    adjustSize();
}

void TListaFotografiiForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (const QScreen *s = screen()) {
        const QRect r = s->availableGeometry();
        move(r.left() + (r.width() - width()) / 2, r.top());
    }
    if (HnedUkazat && !fUkazano) {
        fUkazano = true;
        // Once the strip is on the screen, so that the viewer opens below it.
        QTimer::singleShot(0, this, [this] {
            if (QToolButton *b = PrvniTlacitkoVychozi ? PrvniTlacitkoVychozi : PrvniTlacitko) Klik(b);
        });
    }
}

void TListaFotografiiForm::Klik(QToolButton *b) {
    if (!b) return;
    const int i = b->property("index").toInt();
    if (i < 0 || i >= int(fSeznam.size())) {
        close();
        return;
    }
    const tPolozka &p = fSeznam[size_t(i)];
    try {
        if (p.fotka) {
            if (!fProhlizec) fProhlizec = new TProhlizecObrazkuForm(this);
            fProhlizec->Nastav(frameGeometry().height(), p.fotka->GetSoubor(), this,
                               NazevAlba(p.album) + QStringLiteral(" - ") + p.fotka->fPopis);
            fProhlizec->show();
            fProhlizec->raise();
            return;
        }
        const QString lat = DrevinyDat::DejLatinskyNazev(Dr);
        const tFotkyIE *atlas = p.album == alAcer ? PripojeneFotky::FotkyAcer : PripojeneFotky::FotkyArborius;
        if (!atlas) return;
        const QString stranka = atlas->DejHtmlSouborProDrevinu(lat, false);
        if (stranka.isEmpty() || !QFileInfo::exists(stranka)) {
            UNI::ZobrazUpozorneni(QStringLiteral("Soubor %1 nebyl nalezen.").arg(QDir::toNativeSeparators(stranka)));
            return;
        }
        OtevriStranku(p.album == alArborius ? ZapisRamyArborius(atlas->Adresar, stranka) : stranka, NazevAlba(p.album));
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
    }
}

void TListaFotografiiForm::OtevriStranku(const QString &stranka, const QString &nadpis) {
    // Asked before the window is made: making it starts the engine, which, started by the
    // superuser with its sandbox on, ends the whole program at once.
    QString duvod = ProhlizecHtml::PrekazkaSpusteni();
    const ProhlizecHtml::tVytvor &vytvor = ProhlizecHtml::Vytvoreni();
    if (duvod.isEmpty() && !vytvor) duvod = QStringLiteral("tato sestava programu jej nemá");
    if (duvod.isEmpty()) {
        if (!fProhlizecHtml) {
            fProhlizecHtml = vytvor(this);
            if (fProhlizecHtml)
                fProhlizecHtml->Selhalo = [this](const QString &s, const QString &d) {
                    ProhlizecHtml::ZaznamenejSelhani(d);
                    try {
                        OtevriVProhlizeciSystemu(s, d);
                    } catch (const ExHortana &e) {
                        UNI::ZobrazUpozorneni(e.Zprava());
                    }
                };
            else
                duvod = ProhlizecHtml::ChybaVytvoreni();
        }
        if (fProhlizecHtml) {
            if (fProhlizecHtml->NASTAV(frameGeometry().height(), stranka, this, nadpis)) return;
            duvod = fProhlizecHtml->Prekazka();
        }
    }
    OtevriVProhlizeciSystemu(stranka, duvod);
}

void TListaFotografiiForm::OtevriVProhlizeciSystemu(const QString &stranka, const QString &duvod) {
    if (!OtevreniStranky()(QUrl::fromLocalFile(stranka)))
        throw ExHortana(QStringLiteral("Stránku %1 se nepodařilo otevřít v prohlížeči.").arg(QDir::toNativeSeparators(stranka)));
    ProhlizecHtml::HlaseniVeStavovemRadku(
        QStringLiteral("Stránka atlasu je otevřena v prohlížeči systému: vestavěný prohlížeč nelze spustit (%1).").arg(duvod));
}

QString TListaFotografiiForm::TextRamuArborius(const QString &adresar, const QString &stranka) {
    QString slozka = adresar;
    if (!slozka.isEmpty() && !slozka.endsWith(QLatin1Char('/')) && !slozka.endsWith(QLatin1Char('\\')))
        slozka += QLatin1Char('/');
    // The heading frame in the first row, the page in the second. (With both frames inside the
    // one-cell inner frameset, as the page used to be written, the page got no room at all and
    // only the 93-pixel heading showed.)
    QString t = QStringLiteral(
        "<html><head><link rel=\"stylesheet\" href=\"$PATH$css/klice.css\" type=\"text/css\"><title>$TITLE$</title>"
        "</head><frameset border=\"0\" rows=\"93,*\" frameborder=\"0\" framespacing=\"0\"><frameset border=\"0\" "
        "cols=\"*\" frameborder=\"0\"><frame scrolling=\"no\" name=\"up\" src=\"$PATH$obsah/up_obsah.html\"></frameset>"
        "<frame name=\"dn\" src=\"$FILE$\"><noframes><body><p>Váš prohlížeč nepodporuje zobrazení rámů</p>"
        "</body></noframes></frameset></html>");
    t.replace(QStringLiteral("$PATH$"), slozka);
    t.replace(QStringLiteral("$FILE$"), stranka);
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return t;
}

QString TListaFotografiiForm::ZapisRamyArborius(const QString &adresar, const QString &stranka) {
    // A folder of this run that only this user can read and write: a fixed name in the shared
    // temporary folder could be replaced by another user's file between writing and opening.
    static QTemporaryDir slozka(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                    .filePath(QStringLiteral("htw-atlas-XXXXXX")));
    if (!slozka.isValid())
        throw ExHortana(QStringLiteral("Nepodařilo se vytvořit dočasnou složku pro stránku atlasu."));
    const QString cesta = slozka.filePath(QStringLiteral("Htw2Arborius.html"));
    const QString text = TextRamuArborius(adresar, stranka);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ExHortana(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(cesta), f.errorString()));
    // UTF-8 with its byte-order mark, so that the browser cannot take it for 8-bit text. Not
    // UTF-16: a browser decodes the atlas's style sheet, which this page links too, in the
    // encoding of the page that linked it first, and the atlas's heading frame, linking the same
    // sheet, then finds no rules in it.
    f.write("\xEF\xBB\xBF", 3);
    f.write(text.toUtf8());
    if (!f.flush()) throw ExHortana(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(cesta), f.errorString()));
    return cesta;
}

namespace ListaFotografii {

void UkazObrazky(QWidget *rodic, int rostlina, tFotka *vychozi) {
    const tDreviny *db = DrevinyGlobalne::Databanka();
    if (!db || rostlina < 0) return;
    tDrevina dr{};
    db->RStrom(rostlina, dr);
    TListaFotografiiForm f(rodic);
    // A photo chosen in a strip opens at once in the viewer, the strip above it.
    f.Nastav(dr, vychozi, vychozi != nullptr);
    f.exec();
}

} // namespace ListaFotografii
