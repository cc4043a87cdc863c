// The page of help.
#pragma once

void Help();
