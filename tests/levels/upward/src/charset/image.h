#pragma once

#include <QString>

#include "app/ids.h"
#include "charset/image.h"
#include "platform/geometry.h"
#include "version.h"
