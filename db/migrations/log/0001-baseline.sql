-- The baseline: every table and trigger of this database as the server writes them back.
-- Applied to an empty database it makes them; applied to one made before the schema had
-- versions, or left half made, it makes what is missing or made otherwise (a table, a column,
-- an index, a trigger) as written here. It drops no table, column or row of data, but for what
-- the statements before the structure name.

-- The structure.
CREATE TABLE `vantoris_log` (
  `NR_LOG` int(11) NOT NULL AUTO_INCREMENT,
  `CUS` int(11) DEFAULT NULL,
  `CMS` int(11) DEFAULT NULL,
  `COMPUTADOR` varchar(60) DEFAULT NULL,
  `TIPO_LOG` varchar(20) DEFAULT NULL,
  `DT_ABRE` date DEFAULT NULL,
  `HR_ABRE` varchar(8) DEFAULT NULL,
  `DT_FECHA` date DEFAULT NULL,
  `HR_FECHA` varchar(8) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_LOG`),
  KEY `CUS` (`CUS`,`SIT_REG`),
  KEY `COMPUTADOR` (`COMPUTADOR`,`TIPO_LOG`,`CMS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_log_falha` (
  `NR_FALHA` int(11) NOT NULL AUTO_INCREMENT,
  `USUARIO` varchar(255) CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin DEFAULT NULL,
  `COMPUTADOR` varchar(60) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_FALHA`),
  KEY `USUARIO` (`USUARIO`,`COMPUTADOR`,`SIT_REG`),
  KEY `DT_EM` (`DT_EM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
