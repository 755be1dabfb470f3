#pragma once

#include "framework/utils/singleton.h"

namespace pinfall {

// Where the consent flow's tracking step lands.
class ATTService : public SingletonMono<ATTService> {
 public:
  // This platform has no tracking prompt to show.
  void Init() {}
};

}  // namespace pinfall
