#include "cli/RenderCommand.h"

#include "cli/CliSimulation.h"
#include "cli/FieldPicture.h"
#include "cli/GraphsPicture.h"
#include "cli/MainViewPicture.h"
#include "core/MessageSink.h"
#include "core/RunLoop.h"

#include <QApplication>
#include <QString>

#include <charconv>
#include <memory>

namespace {

struct RenderArguments {
    std::string file;
    long long ticks = 100;
    MainViewPicture::Look look;
    std::string png;  // FILE with the extension .png when absent
    std::string fieldPng;  // the field view as well, when given
    std::string graphs;  // no graphs picture when empty
};

template <typename T>
bool parseNumber(const std::string &text, T &value)
{
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && res.ec == std::errc() && res.ptr == text.data() + text.size();
}

bool parseSize(const std::string &text, int &width, int &height)
{
    const auto x = text.find('x');
    return x != std::string::npos && parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) &&
           width >= 16 && height >= 16 && width <= 10000 && height <= 10000;
}

bool refuse(const std::string &text)
{
    InfoErrorDialog(text);
    return false;
}

bool parseArguments(const std::vector<std::string> &args, RenderArguments &out)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &word = args[i];
        const bool hasValue = i + 1 < args.size();
        if (word == "--ticks" && hasValue) {
            if (!parseNumber(args[++i], out.ticks) || out.ticks < 0)
                return refuse("--ticks needs a whole number of ticks, not \"" + args[i] + "\".");
        } else if (word == "--size" && hasValue) {
            if (!parseSize(args[++i], out.look.width, out.look.height))
                return refuse("--size needs WIDTHxHEIGHT in pixels, 16 to 10000 each, not \"" + args[i] + "\".");
        } else if (word == "--angle" && hasValue) {
            double degrees = 0.0;
            if (!parseNumber(args[++i], degrees) || !(degrees >= 0.0 && degrees <= 90.0))
                return refuse("--angle needs a viewing angle from 0 to 90 degrees, not \"" + args[i] + "\".");
            out.look.angleDegrees = degrees;
        } else if (word == "--png" && hasValue) {
            out.png = args[++i];
        } else if (word == "--field" && hasValue) {
            out.fieldPng = args[++i];
        } else if (word == "--graphs" && hasValue) {
            out.graphs = args[++i];
        } else if (word == "--white") {
            out.look.white = true;
        } else if (out.file.empty() && !word.starts_with("--")) {
            out.file = word;
        } else {
            return refuse("Unexpected argument \"" + word + "\". See zentavo-cli --help.");
        }
    }
    if (out.file.empty())
        return refuse("render needs a simulation file. See zentavo-cli --help.");
    if (out.png.empty()) {
        const auto dot = out.file.find_last_of('.');
        const auto slash = out.file.find_last_of("/\\");
        const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        out.png = (hasExtension ? out.file.substr(0, dot) : out.file) + ".png";
    }
    return true;
}

// The render command needs fonts and image plugins, and no display; the charts need widgets.
std::unique_ptr<QApplication> makeApplication()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zentavo-cli";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int RunRenderCommand(const std::vector<std::string> &args)
{
    RenderArguments arguments;
    if (!parseArguments(args, arguments))
        return CliExit::Refused;
    const auto application = makeApplication();
    auto simulation = std::make_unique<CliSimulation>();
    if (const int status = LoadAndPrepare(arguments.file, *simulation); status != CliExit::Ok)
        return status;
    if (!arguments.fieldPng.empty())
        if (const int status = CheckFieldOffered(simulation->collection); status != CliExit::Ok)
            return status;

    std::unique_ptr<GraphsPicture> graphs;
    if (!arguments.graphs.empty()) {
        graphs = GraphsPicture::start(simulation->collection, arguments.look.width, arguments.look.height);
        if (!graphs)
            return CliExit::Refused;
    }
    MainViewPicture view(*simulation, arguments.look);
    view.drawStart();
    int status = CliExit::Ok;
    for (long long t = 0; t < arguments.ticks; ++t) {
        status = ReportEndOfRun(view.tick(), simulation->collection);
        if (status != CliExit::Ok)
            break;
    }
    if (!view.picture().save(QString::fromStdString(arguments.png), "PNG")) {
        InfoErrorDialog("The picture " + arguments.png + " cannot be written.");
        return CliExit::Refused;
    }
    if (!arguments.fieldPng.empty())
        if (const int fieldStatus =
                SaveFieldPicture(view.mainViewport(), view.mainCamera(), simulation->collection, arguments.fieldPng);
            fieldStatus != CliExit::Ok)
            return fieldStatus;
    if (graphs && !graphs->save(arguments.graphs))
        return CliExit::Refused;
    return status;
}
