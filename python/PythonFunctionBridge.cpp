#include "PythonFunctionBridge.h"

#include "PrivateFolder.h"
#include "PythonLiteral.h"
#include "PythonLog.h"
#include "PythonProcessRunner.h"
#include "PythonResolver.h"
#include "core/NVRExpressionEvaluator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace {

constexpr int kStartTimeoutMs = 5000;
constexpr int kFinishTimeoutMs = 30000;

QString A(int i) { return QStringLiteral("_args[%1]").arg(i - 1); }

const QSet<QString>& linalgNames()
{
    static const QSet<QString> names{"qr", "svd", "chol", "lu"};
    return names;
}

const QSet<QString>& signalNames()
{
    static const QSet<QString> names{
        "fft", "ifft", "fft2", "ifft2", "fftn", "ifftn", "fftw", "dct", "idct", "dct2", "idct2",
        "dst", "idst", "del2", "divergence", "curl", "laplacian", "conv", "interp", "upsample",
        "downsample", "resample1", "upfirdn", "intfilt", "czt", "goertzel", "dftmtx", "rectpuls",
        "tripuls", "gauspuls", "pulstran", "sawtooth", "square", "diric"};
    return names;
}

const QSet<QString>& plotNames()
{
    static const QSet<QString> names{"plot", "scatter", "bar"};
    return names;
}

const QSet<QString>& statsNames()
{
    static const QSet<QString> names{"corrcoef", "cov", "hist"};
    return names;
}

QString scriptHeader(const QString& name, const QString& body)
{
    QString h = QStringLiteral("#!/usr/bin/env python3\n# Auto-generated Python code for function: ") +
                name + QStringLiteral("\nimport sys\nimport json\nimport math\nimport numpy as np\n");
    // Only the SciPy modules the body uses: each one costs start-up time.
    if (body.contains(QLatin1String("sp_fft.")))
        h += QStringLiteral("import scipy.fft as sp_fft\n");
    if (body.contains(QLatin1String("sp_ndimage.")))
        h += QStringLiteral("import scipy.ndimage as sp_ndimage\n");
    if (body.contains(QLatin1String("sp_signal.")))
        h += QStringLiteral("import scipy.signal as sp_signal\n");
    h += QStringLiteral("import traceback\nfrom datetime import datetime\n\n");
    return h;
}

QString mainBlock(const QString& name)
{
    const QString n = PythonLiteral::string(name);
    return QStringLiteral(
               "\n"
               "def _clean(v):\n"
               "    if isinstance(v, dict):\n"
               "        return {str(k): _clean(x) for k, x in v.items()}\n"
               "    if isinstance(v, (list, tuple)):\n"
               "        return [_clean(x) for x in v]\n"
               "    if isinstance(v, np.ndarray):\n"
               "        return _clean(v.tolist())\n"
               "    if isinstance(v, np.generic):\n"
               "        return _clean(v.item())\n"
               "    if isinstance(v, complex):\n"
               "        return {'real': _clean(v.real), 'imag': _clean(v.imag)}\n"
               "    if isinstance(v, float) and not math.isfinite(v):\n"
               "        return {'__nvr_float__': repr(v)}\n"
               "    return v\n"
               "\n"
               "def main():\n"
               "    try:\n"
               "        result = compute_function()\n"
               "        output = {\n"
               "            'success': True,\n"
               "            'result': _clean(result),\n"
               "            'timestamp': datetime.now().isoformat(),\n"
               "            'function': %1\n"
               "        }\n"
               "        print('RESULT_JSON_START')\n"
               "        print(json.dumps(output, indent=2, default=str, allow_nan=False))\n"
               "        print('RESULT_JSON_END')\n"
               "    except Exception as e:\n"
               "        error_output = {\n"
               "            'success': False,\n"
               "            'error': str(e),\n"
               "            'traceback': traceback.format_exc(),\n"
               "            'function': %1\n"
               "        }\n"
               "        print('ERROR_JSON_START')\n"
               "        print(json.dumps(error_output, indent=2))\n"
               "        print('ERROR_JSON_END')\n"
               "        sys.exit(1)\n"
               "\n"
               "if __name__ == '__main__':\n"
               "    main()\n")
        .arg(n);
}

QString between(const QString& text, const QString& start, const QString& end)
{
    const int s = text.indexOf(start);
    const int e = text.indexOf(end);
    if (s < 0 || e < 0 || e < s)
        return {};
    return text.mid(s + start.size(), e - s - start.size()).trimmed();
}

// Non-finite numbers travel as {"__nvr_float__": "nan"} because JSON has none.
QVariant restoreFloats(const QVariant& v)
{
    if (v.userType() == QMetaType::QVariantList) {
        QVariantList list = v.toList();
        for (QVariant& item : list)
            item = restoreFloats(item);
        return list;
    }
    if (v.userType() == QMetaType::QVariantMap) {
        QVariantMap map = v.toMap();
        if (map.size() == 1 && map.contains(QStringLiteral("__nvr_float__"))) {
            const QString t = map.value(QStringLiteral("__nvr_float__")).toString();
            if (t == QLatin1String("nan"))
                return std::nan("");
            return t.startsWith(QLatin1Char('-')) ? -INFINITY : INFINITY;
        }
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = restoreFloats(it.value());
        return map;
    }
    return v;
}

} // namespace

PythonFunctionBridge::PythonFunctionBridge() = default;
PythonFunctionBridge::~PythonFunctionBridge() = default;

bool PythonFunctionBridge::hasScript(const QString& name)
{
    return linalgNames().contains(name) || signalNames().contains(name) ||
           plotNames().contains(name) || statsNames().contains(name);
}

int PythonFunctionBridge::minimumArguments(const QString& name)
{
    static const QSet<QString> two{"divergence", "curl", "conv", "interp", "upsample",
                                   "downsample", "upfirdn", "goertzel", "diric"};
    static const QSet<QString> three{"resample1", "pulstran"};
    if (three.contains(name))
        return 3;
    if (two.contains(name))
        return 2;
    return 1;
}

bool PythonFunctionBridge::evaluateArguments(NVRExpressionEvaluator* evaluator,
                                             const QStringList& texts, QVariantList* values,
                                             QString* error)
{
    values->clear();
    for (int i = 0; i < texts.size(); ++i) {
        const EvaluationResult r = evaluator->evaluate(texts.at(i));
        if (r.status != Success || !r.value.isValid()) {
            *error = QStringLiteral("参数%1无法求值: %2").arg(i + 1).arg(
                r.errorMessage.isEmpty() ? texts.at(i).left(80) : r.errorMessage);
            return false;
        }
        values->append(r.value);
    }
    return true;
}

QString PythonFunctionBridge::generateScript(const QString& name, const QVariantList& values)
{
    const int argc = values.size();
    if (!hasScript(name) || argc < minimumArguments(name))
        return {};
    QString body;
    if (linalgNames().contains(name))
        body = generateLinalgBody(name, argc);
    else if (signalNames().contains(name))
        body = generateSignalBody(name, argc);
    else if (plotNames().contains(name))
        body = generatePlotBody(name, argc);
    else
        body = generateStatsBody(name, argc);
    if (body.isEmpty())
        return {};
    // Matrices keep their two dimensions for the decompositions; elsewhere a
    // vector is a flat list as the numpy routines expect.
    const bool flatten = !linalgNames().contains(name);
    QStringList literals;
    for (const QVariant& v : values) {
        QString literal;
        if (!PythonLiteral::fromVariant(v, &literal, nullptr, flatten))
            return {};
        literals << literal;
    }
    QString data = QStringLiteral("_args = [") + literals.join(QStringLiteral(", ")) +
                   QStringLiteral("]\n");
    if (plotNames().contains(name)) {
        data += QStringLiteral("_image_path = ") +
                PythonLiteral::string(PrivateFolder::uniqueFile(QStringLiteral("nvr_plot"),
                                                                QStringLiteral(".png"))) +
                QLatin1Char('\n');
    }
    return scriptHeader(name, body) + data + QLatin1Char('\n') + body + mainBlock(name);
}

QString PythonFunctionBridge::generateLinalgBody(const QString& name, int argc)
{
    if (argc != 1)
        return {};
    QString b = QStringLiteral("def compute_function():\n    matrix = np.array(%1, dtype=float)\n"
                               "    if matrix.ndim < 2:\n        matrix = matrix.reshape(1, -1)\n")
                    .arg(A(1));
    if (name == QLatin1String("qr"))
        b += QStringLiteral("    Q, R = np.linalg.qr(matrix, mode='complete')\n"
                            "    return {'Q': Q.tolist(), 'R': R.tolist()}\n");
    else if (name == QLatin1String("svd"))
        b += QStringLiteral("    U, S, Vt = np.linalg.svd(matrix)\n"
                            "    return {'U': U.tolist(), 'S': S.tolist(), 'Vt': Vt.tolist()}\n");
    else if (name == QLatin1String("chol"))
        b += QStringLiteral("    L = np.linalg.cholesky(matrix)\n    return L.tolist()\n");
    else
        b += QStringLiteral("    import scipy.linalg\n    P, L, U = scipy.linalg.lu(matrix)\n"
                            "    return {'P': P.tolist(), 'L': L.tolist(), 'U': U.tolist()}\n");
    return b;
}

QString PythonFunctionBridge::generateStatsBody(const QString& name, int argc)
{
    if (argc < 1)
        return {};
    QString b = QStringLiteral("def compute_function():\n    data = np.array(%1)\n").arg(A(1));
    if (name == QLatin1String("corrcoef"))
        b += QStringLiteral("    result = np.corrcoef(data)\n    return result.tolist()\n");
    else if (name == QLatin1String("cov"))
        b += QStringLiteral("    result = np.cov(data)\n    return result.tolist()\n");
    else
        b += QStringLiteral("    counts, bins = np.histogram(data)\n"
                            "    return {'counts': counts.tolist(), 'bins': bins.tolist()}\n");
    return b;
}

QString PythonFunctionBridge::generatePlotBody(const QString& name, int argc)
{
    QString b = QStringLiteral("import matplotlib\nmatplotlib.use('Agg')\n"
                               "import matplotlib.pyplot as plt\n\n"
                               "def compute_function():\n");
    if (name == QLatin1String("plot") && argc >= 1) {
        b += QStringLiteral("    data = np.array(%1)\n").arg(A(1));
        if (argc >= 2)
            b += QStringLiteral("    y_data = np.array(%1)\n    plt.plot(data, y_data)\n").arg(A(2));
        else
            b += QStringLiteral("    plt.plot(data)\n");
    } else if (name == QLatin1String("scatter") && argc >= 2) {
        b += QStringLiteral("    x_data = np.array(%1)\n    y_data = np.array(%2)\n"
                            "    plt.scatter(x_data, y_data)\n")
                 .arg(A(1), A(2));
    } else if (name == QLatin1String("bar") && argc >= 1) {
        b += QStringLiteral("    data = np.array(%1)\n").arg(A(1));
        if (argc >= 2)
            b += QStringLiteral("    plt.bar(data, np.array(%1))\n").arg(A(2));
        else
            b += QStringLiteral("    plt.bar(np.arange(1, data.size + 1), data.ravel())\n");
    }
    b += QStringLiteral("    plt.savefig(_image_path, dpi=150, bbox_inches='tight')\n"
                        "    plt.close()\n"
                        "    return {'image_path': _image_path, 'type': 'plot'}\n");
    return b;
}

PythonCallResult PythonFunctionBridge::callFunction(const QString& name, const QStringList& arguments,
                                                    const QString& context)
{
    Q_UNUSED(context);
    NVRExpressionEvaluator* evaluator = m_evaluator;
    if (!evaluator) {
        if (!m_ownEvaluator)
            m_ownEvaluator = std::make_unique<NVRExpressionEvaluator>(nullptr);
        evaluator = m_ownEvaluator.get();
    }
    PythonCallResult reply;
    QVariantList values;
    QString error;
    if (!evaluateArguments(evaluator, arguments, &values, &error)) {
        reply.error = error;
        return reply;
    }
    return callWithValues(name, values);
}

PythonCallResult PythonFunctionBridge::callWithValues(const QString& name, const QVariantList& values)
{
    PythonCallResult reply;
    QElapsedTimer clock;
    clock.start();
    try {
        const QString script = generateScript(name, values);
        if (script.isEmpty()) {
            reply.error = QStringLiteral("不支持的函数: %1").arg(name);
            return reply;
        }
        const QString path = PrivateFolder::uniqueFile(QStringLiteral("nvr_temp"), QStringLiteral(".py"));
        QFile file(path);
        const QByteArray bytes = script.toUtf8();
        if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size()) {
            reply.error = QStringLiteral("无法创建临时Python文件");
            return reply;
        }
        file.close();
        reply.scriptPath = path;
        if (debugOutput)
            qCDebug(lcNuvrelPython).noquote() << "Generated Python file:" << path << "\nPython code:"
                                              << script;
        const PythonCallResult run = runScript(path);
        QFile::remove(path);
        reply.success = run.success;
        reply.output = run.output;
        reply.error = run.error;
        reply.result = run.result;
    } catch (const std::exception& e) {
        reply.success = false;
        reply.error = QStringLiteral("执行异常: %1").arg(QString::fromUtf8(e.what()));
    }
    reply.executionTime = static_cast<int>(clock.elapsed());
    return reply;
}

PythonCallResult PythonFunctionBridge::runScript(const QString& scriptPath)
{
    PythonCallResult reply;
    const PythonRunResult run = PythonProcessRunner::run(PythonResolver::interpreter(), {scriptPath},
                                                         kStartTimeoutMs, kFinishTimeoutMs);
    if (!run.started) {
        reply.error = QStringLiteral("无法启动Python进程");
        return reply;
    }
    if (run.timedOut) {
        reply.error = QStringLiteral("Python执行超时");
        return reply;
    }
    if (run.outputTooLarge) {
        reply.error = QStringLiteral("Python输出过大");
        return reply;
    }
    reply.output = run.output;
    reply.error = run.error;
    if (!run.succeeded()) {
        // The script's own error report names the Python exception.
        const QString block = between(run.output, QStringLiteral("ERROR_JSON_START"),
                                      QStringLiteral("ERROR_JSON_END"));
        const QString message =
            QJsonDocument::fromJson(block.toUtf8()).object().value(QStringLiteral("error")).toString();
        if (reply.error.trimmed().isEmpty())
            reply.error = message.isEmpty() ? QStringLiteral("Python exited with code %1").arg(run.exitCode)
                                            : message;
        return reply;
    }
    reply.result = parseResult(run.output);
    reply.success = true;
    return reply;
}

QVariant PythonFunctionBridge::parseResult(const QString& output)
{
    const QString block = between(output, QStringLiteral("RESULT_JSON_START"),
                                  QStringLiteral("RESULT_JSON_END"));
    if (block.isEmpty())
        return {};
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(block.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    return restoreFloats(doc.object().value(QStringLiteral("result")).toVariant());
}
