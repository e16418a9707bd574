// A server address read as libpq reads it, and what of it is shown, kept and handed to Qt's driver.
#include "store/SunucuAdresi.h"

#include <QSqlDatabase>
#include <QTest>

namespace {

// Every key an address gives, in a fixed order: "host=…|port=…|dbname=…|user=…|sslmode=…|password=…|others".
QString Anahtarlar(const SunucuAdresi& a)
{
    QStringList parcalar;
    const QList<QPair<QString, QString>> alanlar{{"host", a.sunucu},     {"port", a.port},
                                                 {"dbname", a.veritabani}, {"user", a.kullanici},
                                                 {"sslmode", a.sslKipi}, {"password", a.parola}};
    for (const auto& [anahtar, deger] : alanlar)
        if (!deger.isEmpty())
            parcalar << anahtar + u'=' + deger;
    for (const auto& [anahtar, deger] : a.digerleri)
        parcalar << anahtar + u'=' + deger;
    return parcalar.join(u'|');
}

} // namespace

class ServerAddressTest : public QObject {
    Q_OBJECT

private slots:
    void readsAsLibpqDoes_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("key/value") << "host=/tmp/x port=5433 dbname=plan user=ali sslmode=require"
                                   << "host=/tmp/x|port=5433|dbname=plan|user=ali|sslmode=require";
        QTest::newRow("blanks around =") << " host = db\tport=\n5432 " << "host=db|port=5432";
        QTest::newRow("quoted") << R"(dbname='plan 2026' user='o\'brien' password='a\\b c')"
                                << R"(dbname=plan 2026|user=o'brien|password=a\b c)";
        QTest::newRow("escaped blank") << R"(host=a\ b)" << "host=a b";
        QTest::newRow("quote then key") << "host='a'port=5" << "host=a|port=5";
        QTest::newRow("empty values") << "dbname='' connect_timeout=''" << "connect_timeout=";
        QTest::newRow("last wins") << "host=a connect_timeout=3 host=b connect_timeout=4 passfile=/p"
                                   << "host=b|connect_timeout=4|passfile=/p";
        QTest::newRow("requiressl") << "requiressl=1" << "sslmode=require";
        QTest::newRow("others to libpq") << "hostaddr=127.0.0.1 target_session_attrs=read-write sslpassword=k"
                                         << "hostaddr=127.0.0.1|target_session_attrs=read-write|sslpassword=k";
        QTest::newRow("nothing") << "  " << "";
        QTest::newRow("uri") << "postgresql://ali:s%40cret@db.example.com:5433/plan?sslmode=require&connect_timeout=10"
                             << "host=db.example.com|port=5433|dbname=plan|user=ali|sslmode=require|password=s@cret|"
                                "connect_timeout=10";
        QTest::newRow("uri short, empty") << "postgres://" << "";
        QTest::newRow("uri host only") << "postgresql://localhost" << "host=localhost";
        QTest::newRow("uri host parameter") << "postgresql:///plan?host=/var/run/postgresql"
                                            << "host=/var/run/postgresql|dbname=plan";
        QTest::newRow("uri socket folder") << "postgresql://%2Ftmp%2Fpg%20test/plan" << "host=/tmp/pg test|dbname=plan";
        QTest::newRow("uri ipv6") << "postgresql://[2001:db8::1]:6543/plan" << "host=2001:db8::1|port=6543|dbname=plan";
        QTest::newRow("uri hosts") << "postgresql://a:1,[::1]:2/db" << "host=a,::1|port=1,2|dbname=db";
        QTest::newRow("uri empty password") << "postgresql://ali:@h" << "host=h|user=ali";
        QTest::newRow("uri utf-8, jdbc ssl") << "postgresql://h/%C3%A7al%C4%B1%C5%9Fma?application_name=Kavrion%20Plan&ssl=true"
                                             << "host=h|dbname=çalışma|sslmode=require|application_name=Kavrion Plan";
    }

    // Each address read also comes back whole from what is kept, less its secrets, and
    // neither what is kept nor what is shown holds them.
    void readsAsLibpqDoes()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        SunucuAdresi adres;
        const DepoHatasi hata = SunucuAdresiniOku(metin, adres);
        QVERIFY2(!hata, qPrintable(hata.aciklama));
        QCOMPARE(Anahtarlar(adres), beklenen);

        const SunucuAdresi gizlisiz = GizlisizAdres(adres);
        SunucuAdresi geri;
        QVERIFY(!SunucuAdresiniOku(KalinacakAdres(adres), geri));
        QVERIFY(geri == gizlisiz);
        for (const QString& metin : {KalinacakAdres(adres), GosterilecekAdres(adres)}) {
            QVERIFY(!metin.contains(QLatin1String("password")));
            QVERIFY(adres.parola.isEmpty() || !metin.contains(adres.parola));
        }
    }

    void refusesWithAReason_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("neden");
        QTest::newRow("no =") << "localhost" << "'=' yok";
        QTest::newRow("open quote") << "host='abc" << "kapanış tırnağı";
        QTest::newRow("bad key") << "Host=x" << "geçersiz bir anahtar";
        QTest::newRow("options") << "options='-c search_path=x'" << "'options' verilemez";
        QTest::newRow("replication") << "postgresql://h/db?replication=database" << "'replication' verilemez";
        QTest::newRow("port range") << "port=70000" << "port '70000'";
        QTest::newRow("port text") << "postgresql://h:abc/db" << "port 'abc'";
        QTest::newRow("sslmode") << "sslmode=sometimes" << "sslmode 'sometimes'";
        QTest::newRow("semicolon") << "application_name='a;b'" << "';' olamaz";
        QTest::newRow("ipv6 open") << "postgresql://[::1/db" << "']' kapanışı yok";
        QTest::newRow("ipv6 empty") << "postgresql://[]/db" << "IPv6 adresi yok";
        QTest::newRow("ipv6 tail") << "postgresql://[::1]x/db" << "kapanışından sonra";
        QTest::newRow("query no =") << "postgresql://h/db?sslmode" << "tek bir '='";
        QTest::newRow("query two =") << "postgresql://h/db?a=b=c" << "tek bir '='";
        QTest::newRow("bad percent") << "postgresql://h/%zz" << "iki onaltılık";
        QTest::newRow("percent nul") << "postgresql://h/a%00b" << "%00";
        QTest::newRow("not utf-8") << "postgresql://h/%C3" << "UTF-8";
        QTest::newRow("uri blank") << "postgresql://h /db" << "%20";
        QTest::newRow("password kept out") << "postgresql://ali:gizliParola%zz@h/db" << "parola içinde";
    }

    void refusesWithAReason()
    {
        QFETCH(QString, metin);
        QFETCH(QString, neden);
        SunucuAdresi adres;
        adres.sunucu = QStringLiteral("önceki");
        const DepoHatasi hata = SunucuAdresiniOku(metin, adres);
        QCOMPARE(hata.numara, int(DepoHatasi::Uyumsuz));
        QVERIFY2(hata.aciklama.contains(neden), qPrintable(hata.aciklama));
        QVERIFY(!hata.aciklama.contains(QLatin1String("gizli")));
        QCOMPARE(adres.sunucu, QStringLiteral("önceki"));
    }

    void showsAndKeepsNoSecret()
    {
        SunucuAdresi adres;
        QVERIFY(!SunucuAdresiniOku("postgresql://ali:pw@db/plan%202026?sslpassword=anahtar&passfile=/p", adres));
        QCOMPARE(GosterilecekAdres(adres), QStringLiteral("host=db dbname='plan 2026' user=ali passfile=/p"));
        QCOMPARE(KalinacakAdres(adres), GosterilecekAdres(adres));
        QCOMPARE(GosterilecekAdres(SunucuAdresi()), QStringLiteral("varsayılan bağlantı"));
        QCOMPARE(KalinacakAdres(SunucuAdresi()), QString());
    }

    void handsTheRestToQtQuoted_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("secenekler");
        QTest::newRow("defaults added") << "host=/tmp/x port=5433 dbname='a b' user=ali password='p w' sslmode=require"
                                        << 5433 << "sslmode=require application_name=Kavrion connect_timeout=5";
        QTest::newRow("given kept, quoted") << R"(host=a,b port=1,2 application_name='Ali\'nin planı' connect_timeout=2)"
                                            << -1 << R"(port=1,2 application_name='Ali\'nin planı' connect_timeout=2)";
    }

    void handsTheRestToQtQuoted()
    {
        QFETCH(QString, metin);
        QFETCH(int, port);
        QFETCH(QString, secenekler);
        SunucuAdresi adres;
        QVERIFY(!SunucuAdresiniOku(metin, adres));
        QSqlDatabase vt = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("uygula"));
        QVERIFY(!BaglantiyaUygula(adres, vt));
        QCOMPARE(vt.hostName(), adres.sunucu);
        QCOMPARE(vt.port(), port);
        QCOMPARE(vt.databaseName(), adres.veritabani);
        QCOMPARE(vt.userName(), adres.kullanici);
        QCOMPARE(vt.password(), adres.parola);
        QCOMPARE(vt.connectOptions(), secenekler);
        vt = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("uygula"));
    }

    // An address put together elsewhere (the dialog) gets the same checks.
    void refusesWhatCannotReachLibpqWhole()
    {
        QSqlDatabase vt = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("denetle"));
        for (const auto& cift : QList<QPair<QString, QString>>{
                 {"options", "-c x=1"}, {"keepalives", "1;2"}, {"host", "b"}, {"hepsi bir", "x"}}) {
            SunucuAdresi adres;
            adres.sunucu = QStringLiteral("a");
            adres.digerleri << cift;
            QCOMPARE(BaglantiyaUygula(adres, vt).numara, int(DepoHatasi::Uyumsuz));
            QCOMPARE(vt.hostName(), QString());
        }
        vt = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("denetle"));
    }
};

QTEST_GUILESS_MAIN(ServerAddressTest)
#include "tst_SunucuAdresi.moc"
