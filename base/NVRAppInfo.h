#pragma once
#include <QString>

// Identity texts shared by the start-up, the banners and the help text.
namespace NVRAppInfo {

inline QString name() { return QStringLiteral("Nuvrel"); }
inline QString version() { return QStringLiteral("1.0.0"); }
inline QString description() { return QStringLiteral("Numerical Computing Environment"); }
inline QString organizationName() { return QStringLiteral("Nuvrel"); }
inline QString organizationDomain() { return QStringLiteral("nuvrel.org"); }

} // namespace NVRAppInfo
