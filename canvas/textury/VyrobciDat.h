#pragma once
// The registry of outside manufacturers whose textures and catalogue items the program
// carries: each id gives the manufacturer's full and short name and a form with information
// about it. The forms are widgets and live in canvas/ui, which installs their maker.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

class IVyrobce {
public:
    virtual ~IVyrobce() = default;
    virtual QString NazevVyrobce() const = 0;
    virtual QString NazevVyrobceKratky() const = 0;
    // A new information form without owner (it frees itself when closed); nullptr when no
    // form maker is installed.
    virtual QWidget *VytvorFormularSInformacemi() const = 0;
};

// The three manufacturers.
class tVyrobceDiton : public IVyrobce {
public:
    QString NazevVyrobce() const override { return QStringLiteral("DITON s.r.o."); }
    QString NazevVyrobceKratky() const override { return QStringLiteral("Diton"); }
    QWidget *VytvorFormularSInformacemi() const override;
};
class tVyrobceHerold : public IVyrobce {
public:
    QString NazevVyrobce() const override { return QStringLiteral("HEROLD Dětský svět a zahrada, s.r.o."); }
    QString NazevVyrobceKratky() const override { return QStringLiteral("Herold"); }
    QWidget *VytvorFormularSInformacemi() const override;
};
class tVyrobceSaternus : public IVyrobce {
public:
    QString NazevVyrobce() const override { return QStringLiteral("SATERNUS DĚTSKÁ HŘIŠTĚ s.r.o."); }
    QString NazevVyrobceKratky() const override { return QStringLiteral("Saternus"); }
    QWidget *VytvorFormularSInformacemi() const override;
};

class tVyrobciFactory {
public:
    // A class is a function that makes a new object of it.
    using tTrida = std::function<std::unique_ptr<IVyrobce>()>;
    struct tData {
        QString NazevVyrobce;  // the registered id, upper case
        tTrida Trida;
    };

    void Registruj(const QString &id, tTrida trida);
    // The id is upper-cased (ASCII letters only) and compared exactly; the first match wins.
    const tTrida *DejTridu(const QString &id) const;
    std::unique_ptr<IVyrobce> DejObjekt(const QString &id) const;
    std::shared_ptr<IVyrobce> DejInterface(const QString &id) const;
    QWidget *VytvorFormularSInformacemi(const QString &id) const;

private:
    std::vector<tData> fData;
};

namespace VyrobciDat {
// The registry with DITON, HEROLD and SATERNUS in this order.
tVyrobciFactory &VyrobciFactory();
// The maker of the information forms, installed by canvas/ui: takes the manufacturer's id.
using tTvurceFormulare = QWidget *(*)(const QString &id);
void NastavTvurceFormulare(tTvurceFormulare tvurce);
// As above, returning the creator it replaced (for a registration that can be undone).
tTvurceFormulare VymenTvurceFormulare(tTvurceFormulare tvurce);
QString VelkaAscii(const QString &text);
}  // namespace VyrobciDat
