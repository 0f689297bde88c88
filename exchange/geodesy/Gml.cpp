/*
 * Reads numbers, points and parcels out of GML text and XML nodes, and turns a parcel's definition
 * point from the national grid into plan metres. Reading a parcel resets it, takes its numbers and
 * hands the point node to the point class, which splits the coordinate text with the number list.
 * The point stays in grid coordinates until PrevedNaLokalniSouradnice is called with a conversion
 * such as the one GmlPrevodJtskNaPlan builds. Text that is no number raises ExHortana, and nothing
 * here catches it.
 */
#include "exchange/geodesy/Gml.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "core/Chyby.h"
#include "core/XmlUtil2.h"
#include "exchange/geodesy/Souradnice.h"

// Both decimal marks work: under a locale with a decimal comma "12.5" becomes "12,5" before the
// conversion, and "12,5" passes unchanged. The message quotes the text as given, before trimming.
double GmlCisloZTextu(const QString &text) {
    const QLocale loc;
    QString t = text.trimmed();
    t.replace(u'.', loc.decimalPoint());
    bool ok = false;
    const double v = loc.toDouble(t, &ok);
    if (!ok) throw ExHortana(QStringLiteral("'%1' není platné desetinné číslo.").arg(text));
    return v;
}

int32_t GmlCeleCisloZTextu(const QString &text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) throw ExHortana(QStringLiteral("'%1' není platné celé číslo.").arg(text));
    return v;
}

void tGmlSeznamHodnot::Add(double aValue) {
    if (fCount == fKapacita) {
        // 4 first, then twice as many but never fewer than 128: 4, 128, 256, 512 ...
        fKapacita = fKapacita == 0 ? 4 : std::max(fKapacita * 2, 128);
        fValues.resize(size_t(fKapacita));
    }
    fValues[size_t(fCount++)] = aValue;
}

// Keeps the buffer and fKapacita, so a refill reuses the room; Trim is what gives it back.
void tGmlSeznamHodnot::Clear() { fCount = 0; }

void tGmlSeznamHodnot::Trim() {
    // fValues is as long as the capacity, not the count, so it is cut first; fKapacita must
    // follow, since Add relies on it to know when to grow.
    fValues.resize(size_t(fCount));
    fValues.shrink_to_fit();
    fKapacita = fCount;
}

double tGmlSeznamHodnot::GetValues(int aIndex) const {
    if (aIndex < 0 || aIndex >= fCount) throw ExHortana(QStringLiteral("GmlSeznamHodnot - out of range"));
    return fValues[size_t(aIndex)];
}

void tGmlSeznamHodnot::NactiHodnoty(const QString &aZdroj) {
    Clear();
    auto jeOddelovac = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    qsizetype i = 0;
    const qsizetype n = aZdroj.size();
    while (i < n) {
        while (i < n && jeOddelovac(aZdroj[i])) ++i;
        const qsizetype zacatek = i;
        while (i < n && !jeOddelovac(aZdroj[i])) ++i;
        // A bad token throws here, before Trim; the numbers read so far stay in the list.
        if (i > zacatek) Add(GmlCisloZTextu(aZdroj.mid(zacatek, i - zacatek)));
    }
    Trim();
}

void tGmlAbstractGeometry::NactiZXml(const QDomNode &zdroj) {
    // GML 3.2 gives the identifier as the attribute gml:id; older files as an element.
    id.clear();
    if (zdroj.isElement()) {
        const QDomNamedNodeMap atributy = zdroj.attributes();
        for (int i = 0; i < atributy.count() && id.isEmpty(); ++i) {
            const QDomNode a = atributy.item(i);
            // Without namespace processing localName() is empty, so the prefix is cut from the
            // node name: "gml:id" gives "id".
            const QString jmeno = a.localName().isEmpty() ? a.nodeName().section(u':', -1) : a.localName();
            if (jmeno == QLatin1String("id")) id = a.nodeValue();
        }
    }
    if (id.isEmpty()) id = XmlUtil2::DejHodnotu(zdroj, QStringLiteral("id"), QString());
}

void tGmlPoint::NactiZXml(const QDomNode &zdroj) {
    tGmlAbstractGeometry::NactiZXml(zdroj);
    tGmlSeznamHodnot hodnoty;
    hodnoty.NactiHodnoty(XmlUtil2::DejHodnotu(zdroj, QStringLiteral("pos"), QString()));
    // Only the first two numbers are used; a height in third place is ignored.
    if (hodnoty.Count() >= 2) {
        x = hodnoty.GetValues(0);
        y = hodnoty.GetValues(1);
    }
}

bool tGmlPoint::PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni &aFunkceProPrevod) {
    const bool zaklad = tGmlAbstractGeometry::PrevedNaLokalniSouradnice(aFunkceProPrevod);
    if (!aFunkceProPrevod) return zaklad;
    // EPSG:5514 gives the national grid as east and north, both negative; the grid's own
    // pair (across, up) is positive.
    double vodorovne = x, svisle = y;
    // Both must be negative for the flip: (-740000, -1040000) becomes (740000, 1040000), while a
    // positive pair passes unchanged. The result replaces x and y, so convert a point only once: a
    // second call would take plan metres for grid coordinates.
    if (vodorovne < 0 && svisle < 0) {
        vodorovne = -vodorovne;
        svisle = -svisle;
    }
    double nx = 0, ny = 0;
    const bool ok = aFunkceProPrevod(vodorovne, svisle, nx, ny) && std::isfinite(nx) && std::isfinite(ny);
    // A point that did not convert has no plan position: its numbers are not plan coordinates.
    x = ok ? nx : std::numeric_limits<double>::quiet_NaN();
    y = ok ? ny : std::numeric_limits<double>::quiet_NaN();
    return zaklad && ok;
}

void tCuzkVfrParcela::Vynuluj() {
    KmenoveCislo = 0;
    PododdeleniCisla = 0;
    VymeraParcely = 0;
    DefinicniBod.reset();
}

void tCuzkVfrParcela::NactiZXml(const QDomNode &parcela) {
    // Elements absent from this node leave zeros and no point, not the values of a parcel read
    // before.
    Vynuluj();
    const QString kmen = XmlUtil2::DejHodnotu(parcela, QStringLiteral("KmenoveCislo"), QString());
    if (!kmen.isEmpty()) KmenoveCislo = GmlCeleCisloZTextu(kmen);
    const QString pod = XmlUtil2::DejHodnotu(parcela, QStringLiteral("PododdeleniCisla"), QString());
    if (!pod.isEmpty()) PododdeleniCisla = GmlCeleCisloZTextu(pod);
    const QString vymera = XmlUtil2::DejHodnotu(parcela, QStringLiteral("VymeraParcely"), QString());
    // The file's numbers are written with a decimal point whatever the user's format.
    if (!vymera.isEmpty()) VymeraParcely = GmlCisloZTextu(vymera);
    const QDomNode geometrie = XmlUtil2::NajdiUzel(parcela, QStringLiteral("Geometrie"));
    QDomNode bod = XmlUtil2::NajdiUzel(geometrie, QStringLiteral("DefinicniBod\\Point"));
    // GML 3.2 writers wrap the point in a one-member MultiPoint.
    if (bod.isNull()) bod = XmlUtil2::NajdiUzel(geometrie, QStringLiteral("DefinicniBod\\MultiPoint\\pointMember\\Point"));
    if (bod.isNull())
        bod = XmlUtil2::NajdiUzel(geometrie, QStringLiteral("DefinicniBod\\MultiPoint\\pointMembers\\Point"));
    if (!bod.isNull()) {
        auto p = std::make_unique<tGmlPoint>();
        p->NactiZXml(bod);
        DefinicniBod = std::move(p);
    }
}

// False means that a point was there and was dropped; a parcel that had none returns true.
bool tCuzkVfrParcela::PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni &aFunkceProPrevod) {
    if (!DefinicniBod) return true;
    if (DefinicniBod->PrevedNaLokalniSouradnice(aFunkceProPrevod)) return true;
    // Without a plan position the parcel has no definition point.
    DefinicniBod.reset();
    return false;
}

tPrevodSouradnicZJtskNaLokalni GmlPrevodJtskNaPlan(double refSirka, double refDelka, QStringList *odmitnute) {
    // The returned function keeps the pointer odmitnute, not a copy of the list, so the list must
    // outlive it. A failure of PosunWgs84NaMetry returns false without adding a message.
    return [refSirka, refDelka, odmitnute](double vodorovne, double svisle, double &x, double &y) {
        const tBod jtsk{vodorovne, svisle};
        double sirka = 0, delka = 0;
        QString chyba;
        if (!JtskNaWgs84VOblasti(jtsk, sirka, delka, &chyba)) {
            if (odmitnute) *odmitnute << chyba;
            return false;
        }
        return PosunWgs84NaMetry(x, y, refSirka, refDelka, sirka, delka);
    };
}
