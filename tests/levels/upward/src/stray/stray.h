#pragma once

// A folder that no level names. The file is here because git keeps no empty folder.
