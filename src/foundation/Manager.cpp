#include "Manager.h"

Manager::~Manager() = default;
