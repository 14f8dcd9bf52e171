/*
 * Holds the heavy enemies' laser segments, indexed by row and then segment for the triple lasers.
 */
#include "enemies/lasers.h"

LaserSegment gZak52HeavyTripleLaserPool[3][13] = {};
LaserSegment gZak60HeavyATripleLaserPool[3][13] = {};
LaserSegment gZak60HeavyBTripleLaserPool[3][13] = {};
LaserSegment gZak60HeavyCTripleLaserPool[3][13] = {};

CurlLaserSegment gZak52HeavyCurlLaserAPool[13] = {};
CurlLaserSegment gZak52HeavyCurlLaserBPool[13] = {};
