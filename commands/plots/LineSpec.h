#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The one reader of the language's line specs ('r--o', 'pr',
// 'black', ':square') and the tables behind it: every colour (long name
// and short letter), every marker (letter and long name) and every line
// style. Property values ('Color', 'red'; 'Marker', 'p') are read from the
// same tables, so a spec and a property never disagree.
class LineSpec
{
public:
    struct Colour {
        const char* name; // 'black'
        char code;        // 'k'
        double r, g, b;
    };
    struct Marker {
        char letter;         // 'p'
        const char* name;    // 'pentagram', or nullptr
        const char* drawn;   // matplotlib's spelling
    };

    static const std::vector<Colour>& colours();
    static const std::vector<Marker>& markers();
    // "-", "--", ":", "-."
    static const QStringList& lineStyles();

    // What a spec names; an empty part was not given.
    struct Parts {
        QString line;
        QString marker; // matplotlib's spelling
        QVariant color; // [r, g, b]
    };

    // False (with the reason) when `spec` is not a line spec: each
    // part at most once, long names in any letter case.
    static bool read(const QString& spec, Parts* out, QString* error);

    // A colour by long name (any case) or short letter; nullptr otherwise.
    static const Colour* colourNamed(const QString& text);
    // A marker's drawn spelling by letter or long name ('none' too); empty otherwise.
    static QString markerNamed(const QString& text);
    static bool isLineStyle(const QString& text);
    static QVariant rgb(const Colour& c);
};
