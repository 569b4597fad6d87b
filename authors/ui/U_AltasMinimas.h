#pragma once
// The adding windows of languages, origins and locations now live in U_AddReferencia.
#include "authors/ui/U_AddReferencia.h"
