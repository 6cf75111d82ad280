"""What makes a location."""

from dataclasses import dataclass
from typing import Callable

from modeling import Sky

from .backdrop import Backdrop
from .piece import Piece
from .road import Road
from .route import ROUTES
from .terrain import Terrain


@dataclass(frozen=True)
class Location:
    sky: Sky
    road: Road
    terrain: Terrain
    #: One function for each piece, which places what only that piece has.
    landmarks: tuple[Callable[[Piece], None], ...]
    #: Fills the room that the landmarks leave on a piece.
    scenery: Callable[[Piece], None]
    skyline: Callable[[Backdrop], None]

    def nodes(self):
        pieces = []
        for index, (route, landmarks) in enumerate(zip(ROUTES, self.landmarks, strict=True)):
            piece = Piece(index, route, self.road, self.terrain)
            landmarks(piece)
            self.scenery(piece)
            pieces.append(piece.node())

        backdrop = Backdrop(self.sky)
        self.skyline(backdrop)
        return [*pieces, backdrop.node()]
