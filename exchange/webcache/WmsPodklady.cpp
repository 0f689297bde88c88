/*
 * Keeps a project's web map backgrounds, stores their records and learns from each server which
 * layers it offers. What comes from the server is fetched on first need: GetUrl and GetVrstvy call
 * Inicializuj, which asks the download function shared by all backgrounds and hands the reply to
 * CtiCapabilities. That builds a tree in which tWmsVrstva and tWmsVrstvy call each other
 * recursively, for reading, for switching layers on and for questions about them. The names of the
 * layers to be on are also kept as text beside the tree, so they can be saved without reaching the
 * server.
 */
#include "exchange/webcache/WmsPodklady.h"

#include <QDomElement>
#include <QLocale>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "core/XmlUtil2.h"

namespace {

// The one place that holds the download function. It is empty until NastavStahovani sets it, and
// Inicializuj then reports a failed connection.
tStahovaniWms &StahovaniWms() {
    static tStahovaniWms f;
    return f;
}

// The child elements of a node whose local name is the name, without regard to case.
std::vector<QDomElement> DetiWms(const QDomNode &uzel, const QString &nazev) {
    std::vector<QDomElement> deti;
    for (QDomNode n = uzel.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement() && XmlUtil2::LokalniJmeno(n).compare(nazev, Qt::CaseInsensitive) == 0)
            deti.push_back(n.toElement());
    return deti;
}

// A number of an attribute in the file's notation; false when it is missing or no number.
bool CisloAtributuWms(const QDomElement &e, const QString &nazev, double &hodnota) {
    // Attribute names are matched without regard to case, as the element names are.
    const QDomNamedNodeMap atributy = e.attributes();
    for (int i = 0; i < atributy.count(); ++i) {
        const QDomNode a = atributy.item(i);
        if (XmlUtil2::LokalniJmeno(a).compare(nazev, Qt::CaseInsensitive) != 0) continue;
        bool ok = false;
        // The conversion does not depend on the user's locale: "12.5" is a number, "12,5" is not.
        // The output may be overwritten even on failure, so callers must go by the return value.
        hodnota = a.nodeValue().trimmed().toDouble(&ok);
        return ok && std::isfinite(hodnota);
    }
    return false;
}

// Decodes bytes of a code page that the encoding detection gave.
bool DekodujStrankuWms(int stranka, const QByteArray &bajty, QString &text) {
    return XmlUtil2::DekodujText(stranka, bajty, text);
}

int StrankaOdpovediWms(const QByteArray &odpoved) {
    TReadOnlyMemoryStream s(odpoved.constData(), odpoved.size());
    bool vlastni = false;
    return XmlUtil2::ZjistiKodovani(s, vlastni);
}

// Deeper element nesting than any capabilities document needs; the document is refused before
// a tree of it is built.
constexpr int kMaxHloubkaXml = 256;

// Only runs through the tokens and counts open elements, so no tree is built for a document that
// is too deep; the 257th level throws. A syntax error just ends the loop, and setContent reports
// it afterwards with its position.
void OverHloubkuXml(QXmlStreamReader &r) {
    int hloubka = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement && ++hloubka > kMaxHloubkaXml)
            throw ExHortana(QStringLiteral("Dokument je vnořený hlouběji než do %1 úrovní.").arg(kMaxHloubkaXml));
        if (t == QXmlStreamReader::EndElement) --hloubka;
    }
}

} // namespace

// --- tWmsVersion ----------------------------------------------------------------------------

tWmsVersion::tWmsVersion(const QString &text) {
    const QStringList casti = text.trimmed().split(QLatin1Char('.'));
    // Parts past the third are ignored, and a missing or non-numeric part leaves its number at the
    // initial value: "1.3" sets just the first two.
    for (int i = 0; i < 3 && i < casti.size(); ++i) {
        bool ok = false;
        const int v = casti[i].trimmed().toInt(&ok);
        if (ok) Verze[i] = v;
    }
}

QString tWmsVersion::AsString() const {
    if (Verze[0] == 0 && Verze[1] == 0 && Verze[2] == 0) return {};
    return QStringLiteral("%1.%2.%3").arg(Verze[0]).arg(Verze[1]).arg(Verze[2]);
}

// --- tWmsVrstvy -----------------------------------------------------------------------------

void tWmsVrstvy::Pridej(std::unique_ptr<tWmsVrstva> vrstva) { fVrstvy.push_back(std::move(vrstva)); }

// Erasing destroys the layer with everything below it, so pointers to them obtained from GetItems
// end here. Pointers to the other layers stay good, since the vector moves only the owning
// pointers; their indexes may shift.
void tWmsVrstvy::Odstran(int index) {
    if (index >= 0 && index < GetCount()) fVrstvy.erase(fVrstvy.begin() + index);
}

void tWmsVrstvy::Odstran(const tWmsVrstva *vrstva) {
    auto it = std::find_if(fVrstvy.begin(), fVrstvy.end(), [vrstva](const auto &v) { return v.get() == vrstva; });
    if (it != fVrstvy.end()) fVrstvy.erase(it);
}

tWmsVrstva *tWmsVrstvy::GetItems(int index) const {
    return index >= 0 && index < GetCount() ? fVrstvy[size_t(index)].get() : nullptr;
}

void tWmsVrstvy::NactiZXml(const QDomNode &uzel, const tWmsVersion &verze, tWmsVrstva *rodic, int hloubka) {
    for (QDomNode n = uzel.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // Other children, such as the title or the coordinate systems, are passed over here;
        // tWmsVrstva::NactiZXml reads those it needs.
        if (!n.isElement() || XmlUtil2::LokalniJmeno(n).toUpper() != QLatin1String("LAYER")) continue;
        // A server's tree is walked recursively: one nested without end would exhaust the stack.
        if (hloubka >= kMaxHloubka)
            throw ExHortana(QStringLiteral("Mapové vrstvy jsou vnořené hlouběji než do %1 úrovní.").arg(kMaxHloubka));
        // The layer is owned locally until it has been read whole, so an exception from deeper
        // down frees it and the list never holds a half-read one.
        auto v = std::make_unique<tWmsVrstva>(rodic);
        v->NactiZXml(n, verze, hloubka + 1);
        Pridej(std::move(v));
    }
}

void tWmsVrstvy::ZapniVrstvy(const QString &nazvy) {
    for (const auto &v : fVrstvy) v->ZapniVrstvy(nazvy);
}

QString tWmsVrstvy::DejNazvyZapnutychVrstev() const {
    QStringList nazvy;
    for (const auto &v : fVrstvy) {
        const QString n = v->DejNazvyZapnutychVrstev();
        // Branches with nothing switched on are left out, so the list has no empty items between
        // its commas.
        if (!n.isEmpty()) nazvy << n;
    }
    return nazvy.join(QLatin1Char(','));
}

// Asks each layer the question given as a member pointer. An empty list answers true, so having no
// sublayers never rules a coordinate system out.
bool tWmsVrstvy::VsechnyPodporuji(bool (tWmsVrstva::*f)() const) const {
    return std::all_of(fVrstvy.begin(), fVrstvy.end(), [f](const auto &v) { return ((*v).*f)(); });
}
bool tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg4326() const { return VsechnyPodporuji(&tWmsVrstva::ZapnuteVrstvyPodporujiEpsg4326); }
bool tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg5514() const { return VsechnyPodporuji(&tWmsVrstva::ZapnuteVrstvyPodporujiEpsg5514); }
bool tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg32633() const { return VsechnyPodporuji(&tWmsVrstva::ZapnuteVrstvyPodporujiEpsg32633); }
bool tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg102067() const { return VsechnyPodporuji(&tWmsVrstva::ZapnuteVrstvyPodporujiEpsg102067); }

// --- tWmsVrstva -----------------------------------------------------------------------------

void tWmsVrstva::NactiZXml(const QDomNode &uzel, const tWmsVersion &verze, int hloubka) {
    fName = XmlUtil2::DejHodnotu(uzel, QStringLiteral("Name"), QString());
    fTitle = XmlUtil2::DejHodnotu(uzel, QStringLiteral("Title"), QString());
    fAbstract = XmlUtil2::DejHodnotu(uzel, QStringLiteral("Abstract"), QString());

    // WMS 1.3.0 renamed the element from SRS to CRS, so the version must be known before the
    // layers are read.
    const QString crs = verze.IsVersion130Up() ? QStringLiteral("CRS") : QStringLiteral("SRS");
    const std::vector<QDomElement> systemy = DetiWms(uzel, crs);
    fVyplnenoSrs = !systemy.empty();
    for (const QDomElement &e : systemy) {
        // One element may hold several codes separated by commas or spaces.
        QString t = QLatin1Char(' ') + e.text().toUpper() + QLatin1Char(' ');
        // With spaces around it, a code matches only as a whole: "EPSG:4326,EPSG:5514" becomes "
        // EPSG:4326 EPSG:5514 " and both are found, while "EPSG:43260" does not pass for 4326. The
        // flags are joined with OR because the codes may be spread over several elements.
        t.replace(QLatin1String(",EPSG"), QLatin1String(" EPSG"));
        fPodpora_EPSG_4326 |= t.contains(QLatin1String(" EPSG:4326 "));
        fPodpora_EPSG_5514 |= t.contains(QLatin1String(" EPSG:5514 "));
        fPodpora_EPSG_32633 |= t.contains(QLatin1String(" EPSG:32633 "));
        fPodpora_EPSG_102067 |= t.contains(QLatin1String(" EPSG:102067 "));
    }
    // A provisional state: once the whole tree is read, CtiCapabilities sets each layer again from
    // the saved names.
    fZapnuto = SmiZapnout();

    const std::vector<QDomElement> meritko = DetiWms(uzel, QStringLiteral("ScaleHint"));
    if (!meritko.empty()) {
        // Both limits or none: one missing or unreadable attribute sets both to 0, so a
        // half-filled range does not remain.
        if (!CisloAtributuWms(meritko[0], QStringLiteral("min"), fScaleMin) ||
            !CisloAtributuWms(meritko[0], QStringLiteral("max"), fScaleMax))
            fScaleMin = fScaleMax = 0;
    }
    const std::vector<QDomElement> box = DetiWms(uzel, QStringLiteral("LatLonBoundingBox"));
    if (!box.empty()) {
        // Filled in a local first; the box is taken over only when all four sides are numbers,
        // otherwise an empty one is stored.
        tWmsLatLonBoundingBox b;
        fLatLonBoundingBoxZadan = CisloAtributuWms(box[0], QStringLiteral("miny"), b.LatMin) &&
                                  CisloAtributuWms(box[0], QStringLiteral("maxy"), b.LatMax) &&
                                  CisloAtributuWms(box[0], QStringLiteral("minx"), b.LonMin) &&
                                  CisloAtributuWms(box[0], QStringLiteral("maxx"), b.LonMax);
        fLatLonBoundingBox = fLatLonBoundingBoxZadan ? b : tWmsLatLonBoundingBox{};
    }

    auto podrizene = std::make_unique<tWmsVrstvy>();
    // Passes itself as the parent, which the Podpora functions later follow upwards, and keeps the
    // depth it was given; the list raises it by one for each layer it creates.
    podrizene->NactiZXml(uzel, verze, this, hloubka);
    fPodrizeneVrstvy = std::move(podrizene);
}

void tWmsVrstva::PridejPodrizenouVrstvu(std::unique_ptr<tWmsVrstva> vrstva) {
    if (!fPodrizeneVrstvy) fPodrizeneVrstvy = std::make_unique<tWmsVrstvy>();
    fPodrizeneVrstvy->Pridej(std::move(vrstva));
}

void tWmsVrstva::ZapniVrstvy(const QString &nazvy) {
    // A layer that may not be switched on is off whatever the names say, even for "*". The others
    // are looked up without regard to case and with commas on both sides, so "CES" is not found in
    // "CESTY,DOMY". The sublayers are always gone through, whatever the state of this layer.
    if (!SmiZapnout()) fZapnuto = false;
    else if (nazvy == QLatin1String("*")) fZapnuto = true;
    else
        fZapnuto = (QLatin1Char(',') + nazvy.toUpper() + QLatin1Char(','))
                       .contains(QLatin1Char(',') + fName.toUpper() + QLatin1Char(','));
    if (fPodrizeneVrstvy) fPodrizeneVrstvy->ZapniVrstvy(nazvy);
}

QString tWmsVrstva::DejNazvyZapnutychVrstev() const {
    // A layer that is on stands for its whole branch: with A and its sublayers B and C all on, the
    // result is "A", not "A,B,C". The sublayers are asked only when this one is off.
    if (fZapnuto && SmiZapnout()) return fName;
    return fPodrizeneVrstvy ? fPodrizeneVrstvy->DejNazvyZapnutychVrstev() : QString();
}

bool tWmsVrstva::ZapnutePodporuji(bool (tWmsVrstva::*vlastni)() const, bool (tWmsVrstvy::*seznam)() const) const {
    // Follows the same rule as DejNazvyZapnutychVrstev: a layer that is on answers for its branch,
    // otherwise its sublayers do. A branch with nothing on answers true, so it does not block a
    // system the others support.
    if (fZapnuto) return (this->*vlastni)();
    return fPodrizeneVrstvy ? ((*fPodrizeneVrstvy).*seznam)() : true;
}
bool tWmsVrstva::ZapnuteVrstvyPodporujiEpsg4326() const {
    return ZapnutePodporuji(&tWmsVrstva::Podpora_EPSG_4326, &tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg4326);
}
bool tWmsVrstva::ZapnuteVrstvyPodporujiEpsg5514() const {
    return ZapnutePodporuji(&tWmsVrstva::Podpora_EPSG_5514, &tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg5514);
}
bool tWmsVrstva::ZapnuteVrstvyPodporujiEpsg32633() const {
    return ZapnutePodporuji(&tWmsVrstva::Podpora_EPSG_32633, &tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg32633);
}
bool tWmsVrstva::ZapnuteVrstvyPodporujiEpsg102067() const {
    return ZapnutePodporuji(&tWmsVrstva::Podpora_EPSG_102067, &tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg102067);
}

bool tWmsVrstva::Podpora_EPSG_4326() const {
    // Coordinate systems are inherited in WMS: one declared by any layer above holds here too. The
    // three functions below walk up in the same way for their own codes.
    for (const tWmsVrstva *v = this; v; v = v->fNadrazenaVrstva)
        if (v->fPodpora_EPSG_4326) return true;
    return false;
}
bool tWmsVrstva::Podpora_EPSG_5514() const {
    for (const tWmsVrstva *v = this; v; v = v->fNadrazenaVrstva)
        if (v->fPodpora_EPSG_5514) return true;
    return false;
}
bool tWmsVrstva::Podpora_EPSG_32633() const {
    for (const tWmsVrstva *v = this; v; v = v->fNadrazenaVrstva)
        if (v->fPodpora_EPSG_32633) return true;
    return false;
}
bool tWmsVrstva::Podpora_EPSG_102067() const {
    for (const tWmsVrstva *v = this; v; v = v->fNadrazenaVrstva)
        if (v->fPodpora_EPSG_102067) return true;
    return false;
}

// --- tWmsPodklad ----------------------------------------------------------------------------

void tWmsPodklad::Put(TStream &s) const {
    UNI::ZapisString(s, fServer);
    UNI::ZapisString(s, fNazev);
    // The tree is asked only when it was read to the end. Otherwise the stored text is written
    // back, so saving a project while the server is out of reach does not lose the selection.
    UNI::ZapisString(s, fInicializovan && fPripraven ? fVrstvy.DejNazvyZapnutychVrstev() : fZapnuteVrstvy);
    WriteValue<uint8_t>(s, fZobrazovat2D);
    WriteValues(s, fPlatnostCacheOnline, fPlatnostCacheOffline);
    WriteValue<uint8_t>(s, uint8_t(fFormatDat));
    WriteValue<uint8_t>(s, fOpravaProporcionality);
    WriteValue<int32_t>(s, fJas);
    WriteValue<float>(s, fKryti);
}

void tWmsPodklad::Get(TStream &s) {
    // Must come before the reading, because it also clears the name that is read below.
    ZrusInicializaci();
    const bool ansi = ReadsAnsiStrings();
    fServer = UNI::NactiString(s, ansi);
    fNazev = UNI::NactiString(s, ansi);
    const QString zapnute = UNI::NactiString(s, ansi);
    fZobrazovat2D = ReadValueStrict<bool>(s);
    ReadValuesStrict(s, fPlatnostCacheOnline, fPlatnostCacheOffline);
    fFormatDat = tWmsFormatDat(ReadValueStrict<uint8_t>(s));
    fOpravaProporcionality = ReadValueStrict<bool>(s);
    // Files up to 4600 have no brightness and those up to 6230 no opacity; the member then keeps
    // the value it had. The opacity goes through its setter, which limits it to 0 to 1.
    if (ReadVersion() > 4600) fJas = ReadValueStrict<int32_t>(s);
    if (ReadVersion() > 6230) SetKryti(ReadValueStrict<float>(s));
    // The background is not initialised at this point, so this only stores the text; the layers
    // are switched by it once they are read from the server.
    SetZapnuteVrstvy(zapnute);
}

void tWmsPodklad::SetServer(const QString &server) {
    // Setting the same address again keeps the layers already read and saves a new download.
    if (server == fServer) return;
    fServer = server;
    ZrusInicializaci();
}

void tWmsPodklad::SetKryti(float kryti) {
    // A damaged NaN is kept as it came; it never reaches a drawing as an opacity.
    fKryti = std::isnan(kryti) ? kryti : std::clamp(kryti, 0.0f, 1.0f);
}

void tWmsPodklad::SetZapnuteVrstvy(const QString &nazvy) {
    if (nazvy == fZapnuteVrstvy) return;
    fZapnuteVrstvy = nazvy;
    if (fInicializovan) fVrstvy.ZapniVrstvy(nazvy);
}

// Drops what belongs to the server, but keeps the names of the layers to be on, so the next
// initialisation applies them to the new tree.
void tWmsPodklad::ZrusInicializaci() {
    fNazev.clear();
    fUrl.clear();
    fVrstvy.Clear();
    fInicializovan = fPripraven = fPodporaPng = fPodporaJpeg = false;
}

const QString &tWmsPodklad::GetUrl() {
    // The first call may download and can throw ExHortana. After a failure the later calls do not
    // throw again but return what there is, usually an empty address.
    if (!fInicializovan) Inicializuj();
    return fUrl;
}

tWmsVrstvy &tWmsPodklad::GetVrstvy() {
    if (!fInicializovan) Inicializuj();
    return fVrstvy;
}

const QString &tWmsPodklad::PozadavekCapabilities() {
    static const QString p = QStringLiteral("SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities");
    return p;
}

QString tWmsPodklad::AdresaPozadavku(const QString &server) {
    QString a = server.trimmed();
    // The result is ready for parameters to be appended: "server" gives "server?", "server?map=1"
    // gives "server?map=1&", and an address already ending in "&" stays as it is.
    if (a.contains(QLatin1Char('?'))) {
        if (!a.endsWith(QLatin1Char('&'))) a += QLatin1Char('&');
    } else {
        a += QLatin1Char('?');
    }
    return a;
}

tStahovaniWms tWmsPodklad::NastavStahovani(tStahovaniWms stahovani) {
    // The former function is handed back, so the caller can put it in place again later.
    tStahovaniWms stare = std::move(StahovaniWms());
    StahovaniWms() = std::move(stahovani);
    return stare;
}

QString tWmsPodklad::NahledOdpovedi(const QByteArray &odpoved) {
    constexpr qsizetype kDelkaNahledu = 500;
    QByteArray b = odpoved.left(kDelkaNahledu);
    // A multi-byte character cut at the end would not decode: its bytes become spaces.
    for (qsizetype i = b.size() - 1; i > 0 && (uchar(b[i]) & 0x80); --i) b[i] = ' ';
    b.append(4, '\0');
    QString text;
    // The encoding is detected from the whole reply, not from the shortened and altered copy. The
    // zero characters appended above are cut off again below. Text that cannot be decoded gives an
    // empty preview, which Inicializuj leaves out of its message.
    if (!DekodujStrankuWms(StrankaOdpovediWms(odpoved), b, text)) return {};
    while (!text.isEmpty() && text.back() == QChar(0)) text.chop(1);
    if (!text.isEmpty() && odpoved.size() > kDelkaNahledu) text += QLatin1String("...");
    return text;
}

void tWmsPodklad::Inicializuj() {
    if (fInicializovan) return;
    // Has to precede the setting of the flag, which it clears.
    ZrusInicializaci();
    // Set first: a failed background is not asked again until it is reset.
    fInicializovan = true;
    const QString server = fServer.trimmed();
    // No address is no error: the background counts as initialised but not ready, with no layers.
    if (server.isEmpty()) return;
    const QString adresa = AdresaPozadavku(server);
    QByteArray odpoved;
    bool stazeno = false;
    if (const tStahovaniWms &f = StahovaniWms()) stazeno = f(adresa, PozadavekCapabilities(), fPlatnostCacheOffline, fPlatnostCacheOnline, odpoved);
    if (!stazeno)
        throw ExHortana(QStringLiteral("Nepodařilo se připojit k WMS serveru a získat informace o poskytovaných mapách "
                                       "(požadavek: %1).")
                            .arg(fServer + PozadavekCapabilities()));
    try {
        CtiCapabilities(odpoved);
    } catch (const ExAbort &) {
        // Passed on as it came, without the message and preview that the reading errors get below.
        throw;
    } catch (const ExHortana &e) {
        QString nahled = NahledOdpovedi(odpoved);
        if (!nahled.isEmpty()) nahled = QStringLiteral("Odpověd WMS serveru:\r%1").arg(nahled);
        throw ExHortana(QStringLiteral("Chyba \"%1\" při zpracování informací o mapách.\r\r%2").arg(e.Zprava(), nahled));
    }
}

void tWmsPodklad::CtiCapabilities(const QByteArray &odpoved) {
    QDomDocument doc;
    QString chyba;
    int radek = 0, sloupec = 0;
    const int stranka = StrankaOdpovediWms(odpoved);
    bool nacteno = false;
    // Unicode replies go to the parser as bytes, and it works out the encoding itself. In both
    // branches the depth check runs on the same input just before the tree is built.
    if (stranka == XmlUtil2::kKodovaniUtf8 || stranka == XmlUtil2::kKodovaniUtf16Le ||
        stranka == XmlUtil2::kKodovaniUtf16Be) {
        QXmlStreamReader r(odpoved);
        OverHloubkuXml(r);
        nacteno = doc.setContent(odpoved, false, &chyba, &radek, &sloupec);
    } else {
        // Other code pages are decoded here; the parser knows only the Unicode ones.
        QString text;
        DekodujStrankuWms(stranka, odpoved, text);
        QXmlStreamReader r(text);
        OverHloubkuXml(r);
        nacteno = doc.setContent(text, false, &chyba, &radek, &sloupec);
    }
    if (!nacteno)
        throw ExHortana(QStringLiteral("%1 (řádek %2, sloupec %3)").arg(chyba).arg(radek).arg(sloupec));
    const QDomElement koren = doc.documentElement();
    if (koren.isNull()) throw ExHortana(QStringLiteral("Dokument je prázdný."));

    fNazev = XmlUtil2::DejHodnotu(koren, QStringLiteral("Service\\Title"), QString());
    fUrl = XmlUtil2::DejAtribut(koren, QStringLiteral("Capability\\Request\\GetMap\\DcpType\\Http\\Get\\OnlineResource"),
                                QStringLiteral("href"), QString());
    // The link's attribute is namespaced (xlink:href) in most documents.
    if (fUrl.isEmpty()) {
        const QDomNode zdroj =
            XmlUtil2::NajdiUzel(koren, QStringLiteral("Capability\\Request\\GetMap\\DcpType\\Http\\Get\\OnlineResource"));
        // A missing element gives an empty attribute map, so the loop does nothing and the address
        // stays empty.
        const QDomNamedNodeMap atributy = zdroj.attributes();
        for (int i = 0; i < atributy.count(); ++i)
            if (XmlUtil2::LokalniJmeno(atributy.item(i)).compare(QLatin1String("href"), Qt::CaseInsensitive) == 0)
                fUrl = atributy.item(i).nodeValue();
    }
    // Without a version the document is read as 1.1.1, and the layers' systems are then looked for
    // under SRS.
    fVersion = tWmsVersion(XmlUtil2::DejAtribut(koren, QString(), QStringLiteral("version"), QStringLiteral("1.1.1")));
    auto rozmer = [&](const QString &cesta) {
        bool ok = false;
        const int v = XmlUtil2::DejHodnotu(koren, cesta, QString()).trimmed().toInt(&ok);
        // A limit that is missing or is not a whole number becomes 512 pixels.
        return ok ? v : 512;
    };
    fMaxWidth = rozmer(QStringLiteral("Service\\MaxWidth"));
    fMaxHeight = rozmer(QStringLiteral("Service\\MaxHeight"));

    fVrstvy.Clear();
    fVrstvy.NactiZXml(XmlUtil2::NajdiUzel(koren, QStringLiteral("Capability")), fVersion, nullptr);
    // Only now, with the tree complete, do the saved names replace the states the layers got while
    // being read.
    fVrstvy.ZapniVrstvy(fZapnuteVrstvy);

    for (const QDomElement &f : DetiWms(XmlUtil2::NajdiUzel(koren, QStringLiteral("Capability\\Request\\GetMap")),
                                        QStringLiteral("Format"))) {
        const QString t = f.text().trimmed().toUpper();
        // Only the bare type counts: "image/png" does, "image/png; mode=8bit" does not.
        fPodporaPng |= t == QLatin1String("IMAGE/PNG");
        fPodporaJpeg |= t == QLatin1String("IMAGE/JPEG");
    }
    for (const QDomElement &f :
         DetiWms(XmlUtil2::NajdiUzel(koren, QStringLiteral("Capability\\Exception")), QStringLiteral("Format")))
        fPodporaExceptionInImage |= f.text().trimmed().toUpper() == QLatin1String("INIMAGE");
    // Set last, so any exception above leaves the background not ready and Put goes on writing the
    // stored names instead of those of a partial tree.
    fPripraven = true;
}

// --- tWmsPodklady ---------------------------------------------------------------------------

void tWmsPodklady::Put(TStream &s) const {
    WriteValue<uint8_t>(s, fZobrazitPodklady);
    WriteValue<int32_t>(s, int32_t(fPodklady.size()));
    for (const auto &p : fPodklady) p->Put(s);
}

void tWmsPodklady::Get(TStream &s) {
    fPodklady.clear();
    fZobrazitPodklady = ReadValueStrict<bool>(s);
    // The least size of one record is 12 + 16 + 3 = 31 bytes. Brightness and opacity are not in
    // it, since older files have neither.
    const int32_t n = ReadValueStrict<int32_t>(s);
    // A background's record takes at least its three string counts, two validities and three bytes.
    CheckCount(s, n, 3 * 4 + 2 * 8 + 3);
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_unique<tWmsPodklad>();
        p->Get(s);
        // Added only after its record was read; if one fails, those before it stay in the list.
        fPodklady.push_back(std::move(p));
    }
}

void tWmsPodklady::Assign(const tZaznamProjektu *zdroj) {
    auto *z = dynamic_cast<const tWmsPodklady *>(zdroj);
    // A source of another kind or the object itself changes nothing; copying onto itself would
    // throw away the layers already read.
    if (!z || z == this) return;
    // Copying by writing and reading takes over just what a file holds. The layers read from the
    // server are not copied, so each copy asks for them again on first need.
    TMemoryStream m;
    z->Put(m);
    m.SetPosition(0);
    // The copy is in the program's own form, whatever file is being read meanwhile.
    const int32_t predchozi = ReadVersion();
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    try {
        Get(m);
    } catch (...) {
        // The reading version is shared state, so it must be put back on failure as well as on
        // success. Above 330 the number holds the version and one digit of subversion: 5090 is
        // split into 509 and 0, while 330 is passed whole with subversion 0.
        SetReadVersion(uint16_t(predchozi <= 330 ? predchozi : predchozi / 10), uint8_t(predchozi <= 330 ? 0 : predchozi % 10));
        throw;
    }
    SetReadVersion(uint16_t(predchozi <= 330 ? predchozi : predchozi / 10), uint8_t(predchozi <= 330 ? 0 : predchozi % 10));
}

bool tWmsPodklady::JeTrebaZobrazit2D() const {
    // Both the common switch and at least one background's own must be on; an empty list gives
    // false.
    return fZobrazitPodklady &&
           std::any_of(fPodklady.begin(), fPodklady.end(), [](const auto &p) { return p->fZobrazovat2D; });
}
