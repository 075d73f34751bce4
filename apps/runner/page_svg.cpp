#include "runner/page_svg.hpp"

#include <algorithm>
#include <sstream>

#include "runner/commands.hpp"

namespace runner {

namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// One control as the picture draws it: its rectangle on the screen (left, bottom, y up).
struct Box {
  double left, bottom, w, h;
  bool touches;
  std::string label, path;
};

void Collect(const host::UiNode& n, std::vector<Box>& boxes) {
  if (!n.visible) return;
  const platform::Vec2 at = n.ScreenPosition(), size = n.ScreenSize();
  if (size.x > 0 && size.y > 0) {
    std::string label = n.name;
    if (!n.text.empty())
      label += " \"" + n.text + "\"";
    else if (!n.symbol.empty())
      label += " " + n.symbol;
    // A control with a behaviour and its input on takes touches.
    boxes.push_back({at.x - size.x / 2, at.y - size.y / 2, size.x, size.y,
                     n.input && n.behaviour != nullptr, label, n.Path()});
  }
  for (const host::UiNode* child : n.children)
    Collect(*child, boxes);
}

}  // namespace

std::string PageSvg(const host::UiNode& page, const std::vector<host::UiNode*>& open) {
  std::vector<Box> boxes;
  Collect(page, boxes);
  // The pages above it cover it as they cover it on the screen.
  const auto it = std::find(open.begin(), open.end(), &page);
  if (it != open.end())
    for (auto above = it + 1; above != open.end(); ++above)
      Collect(**above, boxes);
  // The picture spans every rectangle drawn (a page of no size covers the screen).
  double left = 0, right = 0, bottom = 0, top = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    left = i ? std::min(left, b.left) : b.left;
    bottom = i ? std::min(bottom, b.bottom) : b.bottom;
    right = i ? std::max(right, b.left + b.w) : b.left + b.w;
    top = i ? std::max(top, b.bottom + b.h) : b.bottom + b.h;
  }
  std::ostringstream out;
  const std::string w = Rounded(right - left), h = Rounded(top - bottom);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
      << "\" viewBox=\"0 0 " << w << " " << h << "\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  for (const Box& b : boxes) {
    const double x = b.left - left, y = top - (b.bottom + b.h);
    out << "<rect x=\"" << Rounded(x) << "\" y=\"" << Rounded(y) << "\" width=\"" << Rounded(b.w)
        << "\" height=\"" << Rounded(b.h) << "\" fill=\"none\" stroke=\""
        << (b.touches ? "#d01010\" stroke-width=\"2\"" : "#808080\" stroke-dasharray=\"4 3\"")
        << "><title>" << Escaped(b.path) << "</title></rect>\n";
    out << "<text x=\"" << Rounded(x + 2) << "\" y=\"" << Rounded(y + 11)
        << "\" font-size=\"10\" font-family=\"monospace\" fill=\""
        << (b.touches ? "#d01010" : "#404040") << "\">" << Escaped(b.label) << "</text>\n";
  }
  out << "</svg>\n";
  return out.str();
}

}  // namespace runner
