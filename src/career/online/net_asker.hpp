#pragma once
// A page that asks the online service and covers itself with the wait page meanwhile.

namespace career {

class NetAsker {
 public:
  virtual ~NetAsker() = default;
  // The wait page gave up: no answer in time.
  virtual void NoNetData() = 0;
  // Set while the page is shown; the wait page calls only an open page.
  bool m_isopen = false;
};

}  // namespace career
