/*
 * Decides whether every argument is a Qt toolkit option known by name, so the arguments can go to
 * the window program. Value options are accepted as "-name=value" or as "-name value".
 */
#include "WindowOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The standard options of a Qt Widgets program, given with one dash.
constexpr std::array<std::string_view, 15> OptionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-geometry", "-qwindowicon",        "-qwindowtitle",  "-title",  "-session",
    "-style",    "-stylesheet",         "-display",       "-name",   "-visual"};
constexpr std::array<std::string_view, 6> OptionsWithoutValue = {
    "-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-cmap"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// An empty list skips the loop and counts as for the window.
bool ArgumentsAreForTheWindow(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const auto equals = argument.find('=');
        if (equals != std::string_view::npos &&
            Contains(OptionsWithValue, argument.substr(0, equals)))
            continue;
        if (Contains(OptionsWithoutValue, argument))
            continue;
        // A value option given last has no value to take, so the arguments are not for the window.
        if (Contains(OptionsWithValue, argument) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}
