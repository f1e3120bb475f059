// The custom page's pictures.
#pragma once
